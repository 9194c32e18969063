// A gameplay scene for the wave spawners' rules: small enemy tables, enemy templates of the test's own whose
// spawns record what the spawner gave them, a level whose wave count the test sets, pools, lane points, and
// a log of the wave events.
#pragma once

#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "../../config/table_fixture.h"
#include "battle/board/map_bounds_manager.h"
#include "battle/combat/generic_state_machine.h"
#include "battle/enemies/enemy_controller_base.h"
#include "battle/enemies/enemy_states.h"
#include "battle/enemies/golem.h"
#include "battle/flow/game_manager.h"
#include "battle/flow/level_manager.h"
#include "battle/waves/campaign_mob_manager.h"
#include "battle/waves/infinity_tower_mob_manager.h"
#include "battle/waves/new_enemy_manager.h"
#include "engine/data/templates.h"
#include "engine/scene/sprite_renderer.h"
#include "foundation/event_dispatcher.h"
#include "player/user_data.h"
#include "player/user_data_manager.h"
#include "presentation/pools/pool_manager.h"
#include "support/shipped_managers.h"

namespace emberwall::testing {

// A wave enemy that keeps what its spawn handed it instead of walking to a wall.
class RecordingEnemy : public EnemyControllerBase {
 public:
  void OnInit(ModifyStatDataList& list, const EnemyBasicStatDataConfig* row) override {
    modifiers = list;
    statRow = row;
  }
  void ChangeStaticState() override { frozen = true; }
  void ChangeIdleState() override { frozen = false; }

  ModifyStatDataList modifiers;
  const EnemyBasicStatDataConfig* statRow = nullptr;
  bool frozen = false;

  DESCRIBE(RecordingEnemy, EnemyControllerBase)
};

class RecordingGolem : public Golem {
 public:
  void OnInit(ModifyStatDataList& list, const EnemyBasicStatDataConfig* row) override { modifiers = list; }
  ModifyStatDataList modifiers;
  DESCRIBE(RecordingGolem, Golem)
};

// Waves numbered from 1; NextWave hands the current one to the spawner inside the call, as the campaign
// level does.
class ScriptedLevel : public LevelManager {
 public:
  bool IsFinalWave() const override { return current == static_cast<int>(waves.size()); }
  void SetNextWave() override { ++current; }
  void NextWave() override {
    if (current <= static_cast<int>(waves.size()))
      CampaignMobManager::Ins().StartSpawningEnemy(waves[current - 1]);
  }
  void StoreEnemyCodexData(const std::string& enemyId, int amount) override { met.push_back(enemyId); }

  std::vector<EnemyWaveDataConfig> waves;
  int current = 1;
  std::vector<std::string> met;

  DESCRIBE(ScriptedLevel, LevelManager)
};

inline EnemySpawnProfileDataConfig Profile(std::string id, int amount, float delay, float countdown,
                                           EWaveProfileType kind = EWaveProfileType::Normal) {
  EnemySpawnProfileDataConfig profile;
  profile.id = std::move(id);
  profile.amount = amount;
  profile.enemySpawnDelay = delay;
  profile.timeToNextWaveProfile = countdown;
  profile.waveProfileType = kind;
  return profile;
}

inline EnemyWaveDataConfig Wave(int id, std::vector<EnemySpawnProfileDataConfig> profiles) {
  EnemyWaveDataConfig wave(id);
  wave.profileDataConfigs = std::move(profiles);
  return wave;
}

class WaveFixture : public ::testing::Test {
 protected:
  // The parts every enemy's node carries.
  // An enemy's parts, its collider among them: the battlefield's space answers who is alive.
  static constexpr const char* kParts =
      R"( with="EnemyStatModifier EnemyStatusApplier EnemyAbilityCaster CircleCollider" radius="0.3")";

  WaveFixture() : WaveFixture(false) {}
  // `tower`: the infinity tower's spawner in place of the campaign's.
  explicit WaveFixture(bool tower) : tables_("waves"), templates_("no-such-folder") {
    for (const char* id : {"grunt", "chief"}) {
      templates_.AddSource(std::string("Enemy/") + id,
                           std::string("<RecordingEnemy id=\"") + id + "\"" + kParts + "/>");
    }
    templates_.AddSource("Enemy/rock", std::string(R"(<RecordingGolem id="rock")") + kParts + "/>");
    MobManager::UseTemplates(&templates_);
    auto data = std::make_shared<UserData>();
    data->Initialize();
    users_ = &scene_.AddChild("Users").AddComponent<UserDataManager>();
    users_->SetFileWriterForTesting([](const std::string&, std::string_view) {});  // the save stays in memory
    users_->SetData(data);
    PlaceRunManagers(scene_);
    tables_.PlaceService<GameManager>();
    GameManager::Ins().ChangeGameState(EGameState::GamePlay, EGamePlayMode::Campaign);
    bounds_ = &scene_.AddChild("Bounds").AddComponent<MapBoundsManager>();
    for (float x : {-2.0f, 0.0f, 2.0f}) {
      ember::Node& point = scene_.AddChild("Lane");
      point.SetPosition({x, 10});
      bounds_->tfSpawnPoints.emplace_back(point);
    }
    level_ = &scene_.AddChild("Level").AddComponent<ScriptedLevel>();
    ember::Node& mob = scene_.AddChild("Mob");
    mob_ = tower ? &mob.AddComponent<InfinityTowerMobManager>() : &mob.AddComponent<CampaignMobManager>();
    mob_->Init();
    for (EventID id : {EventID::NextWaveProfile, EventID::BossAppeared, EventID::BossHalfTime,
                       EventID::SubChapterCompleted, EventID::WaveCleared}) {
      listeners_.emplace_back(
          id, EventDispatcher::Instance().RegisterListener(
                  id, [this, id](const std::any&) { events.push_back(std::string(ember::EnumName(id))); }));
    }
  }
  ~WaveFixture() override {
    for (auto& [id, handle] : listeners_) EventDispatcher::Instance().RemoveListener(id, handle);
    MobManager::UseTemplates(nullptr);
  }

  void Play(std::vector<EnemyWaveDataConfig> waves) {
    level_->waves = std::move(waves);
    level_->current = 1;
    level_->NextWave();
  }
  void Run(double seconds, double step = 0.02) {
    for (double t = 0; t < seconds - 1e-9; t += step) tables_.Engine().Frame(step);
  }
  // The slain enemy's own post, as its death makes it.
  static void Slay(EnemyControllerBase* enemy) {
    EventDispatcher::Instance().PostEvent(EventID::EnemySlain, enemy);
  }
  void SlayAllWaveEnemies() {
    std::vector<ember::Ref<EnemyControllerBase>> alive = mob_->EnemiesAlive();
    for (auto& enemy : alive) {
      if (enemy) Slay(enemy.Get());
    }
  }
  std::vector<std::string> AliveIds() const {
    std::vector<std::string> ids;
    for (auto& enemy : mob_->EnemiesAlive()) ids.push_back(enemy ? MobManager::EnemyIdOf(*enemy) : "(gone)");
    return ids;
  }

  TableFixture tables_;
  ember::Templates templates_;
  ember::Node& scene_ = tables_.Engine().CreateScene("SceneGamePlay");
  UserDataManager* users_ = nullptr;
  MapBoundsManager* bounds_ = nullptr;
  ScriptedLevel* level_ = nullptr;
  CampaignMobManager* mob_ = nullptr;
  std::vector<std::string> events;
  std::vector<std::pair<EventID, EventDispatcher::Handle>> listeners_;
};

}  // namespace emberwall::testing
