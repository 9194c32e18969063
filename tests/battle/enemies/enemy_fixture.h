// A run of the tests' own for enemies: a headless engine with a battlefield scene, a level whose wall records
// the hits it takes, floating texts that count what they show, small templates of its own and a stat row per
// test, and helpers to spawn an enemy and step frames. ShippedEnemyField puts the game's own enemies, tables
// and figures on the same field.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "battle/abilities/ability_enums.h"
#include "battle/board/map_bounds_manager.h"
#include "battle/combat/alive_object.h"
#include "battle/combat/damage_info.h"
#include "battle/combat/hero_damage_info.h"
#include "battle/enemies/enemy_controller_base.h"
#include "battle/enemies/enemy_stat_modifier.h"
#include "battle/enemies/enemy_status_applier.h"
#include "battle/flow/level_manager.h"
#include "battle/wall/player_wall_controller.h"
#include "battle/waves/mob_manager.h"
#include "config/global_data_config_loader.h"
#include "engine/core/engine.h"
#include "engine/data/templates.h"
#include "engine/scene/art_library.h"
#include "engine/scene/sprite_renderer.h"
#include "foundation/event_dispatcher.h"
#include "presentation/pools/pool_manager.h"
#include "presentation/space/game_object_quadtree_root.h"
#include "presentation/widgets/floating_text_manager.h"

namespace emberwall::testing {

// The wall: records each hit.
class RecordingWall : public PlayerWallController {
 public:
  std::vector<DamageInfo> hits;
  std::vector<BigNumber> share_hits;  // hits of a share of the wall's maximum, without a record
  void TakeDamage(DamageInfo info) override { hits.push_back(info); }
  void TakeDamage(BigNumber damage, bool) override { share_hits.push_back(damage); }
  using PlayerWallController::TakeDamage;
  void Dead() override {}
  DESCRIBE(RecordingWall, PlayerWallController)
};

inline EnemyBasicStatDataConfig GruntRow() {
  EnemyBasicStatDataConfig row;
  row.id = "grunt";
  row.type = EnemyType::Normal;
  row.hp.Set(BigNumber(100));
  row.dps = 8;
  row.hps = 1;
  row.attackRange = 1;
  row.moveSpeed = 2;
  return row;
}

inline HeroDamageInfo Hit(double damage, const std::string& hero_id = "h1") {
  HeroDamageInfo hit(BigNumber(damage), false, EAbilityKind::NormalAttack);
  hit.heroId = hero_id;
  return hit;
}

// A walker with a melee attack, its parts on its own node.
inline constexpr const char* kGruntTemplate = R"(
<EnemyControllerBase id="grunt" size="0.3" delayDyingTime="0.5"
    with="EnemyMoveByWalkComponent EnemyStatModifier EnemyStatusApplier EnemyAbilityCaster CircleCollider"
    radius="0.3" abilities="attack">
  <EnemyAnimationController id="body"/>
  <EnemyMeleeAttackAbility id="attack" abilityID="NormalAttack"/>
</EnemyControllerBase>)";

class EnemyFixture : public ::testing::Test {
 protected:
  EnemyFixture() : EnemyFixture("unused") {}
  // Templates not added by the test are read from `templates_folder`.
  explicit EnemyFixture(const std::string& templates_folder) : templates(templates_folder) {
    wall.maxWallHp.Set(BigNumber(1000));
    wall_node.SetPosition({0, 0});
    level.playerWall = &wall;
    templates.AddSource("Enemy/grunt", kGruntTemplate);
    templates.AddSource(FloatingTextManager::kTemplate, R"(<FloatingTextManager id="texts"/>)");
    templates.AddSource(FloatingTextManager::kTextTemplate, R"(<UIFloatingText id="pop" active="false"/>)");
    PoolManager::SetTemplates(&templates);
    FloatingTextManager::UseTemplates(&templates);
    slain_ = EventDispatcher::Instance().RegisterListener(
        EventID::EnemySlain,
        [this](const std::any& payload) { slain.push_back(Payload<EnemyControllerBase*>(payload)); });
  }
  ~EnemyFixture() override {
    EventDispatcher::Instance().RemoveListener(EventID::EnemySlain, slain_);
    PoolManager::SetTemplates(nullptr);
    FloatingTextManager::UseTemplates(nullptr);
  }

  // An enemy from the pool at (x, y), spawned with the row.
  EnemyControllerBase& Spawn(ember::Vec2 at = {0, 10}, const std::string& path = "Enemy/grunt") {
    auto* enemy = PoolManager::Ins().Spawn<EnemyControllerBase>(path, at, 0, 1, 20);
    EXPECT_NE(enemy, nullptr);
    ModifyStatDataList modifiers;
    enemy->OnInit(modifiers, &row);
    return *enemy;
  }
  // How many floating texts were shown so far.
  std::size_t TextsShown() const {
    FloatingTextManager* texts = FloatingTextManager::Instance();
    return texts ? texts->uiFloatingTexts.size() : 0;
  }
  void Step(double seconds, double frame = 1.0 / 60) {
    for (double t = 0; t < seconds - 1e-9; t += frame) engine.Frame(frame);
  }

  ember::Engine engine;
  ember::Node& scene = engine.CreateScene("SceneGamePlay");
  ember::Node& wall_node = scene.AddChild("Wall");
  RecordingWall& wall = wall_node.AddComponent<RecordingWall>();
  LevelManager& level = scene.AddChild("Level").AddComponent<LevelManager>();
  ember::Templates templates;
  EnemyBasicStatDataConfig row = GruntRow();
  std::vector<EnemyControllerBase*> slain;

 private:
  EventDispatcher::Handle slain_;
};

// The baked assets the build made (EMBERWALL_ASSETS), or empty when a test runs without them.
inline std::filesystem::path BakedAssetsFolder() {
  const char* assets = std::getenv("EMBERWALL_ASSETS");
  if (!assets || !std::filesystem::exists(std::filesystem::path(assets) / "templates")) return {};
  return assets;
}

// The field with the game's own content: the shipped enemy templates, tables and figures, a spawner for
// summons, a battlefield of 9 x 14 units above the wall and the spatial index. Enemies are spawned as the
// spawner spawns them, with their own stat rows.
class ShippedEnemyField : public EnemyFixture {
 protected:
  ShippedEnemyField() : EnemyFixture((BakedAssetsFolder() / "templates").string()) {
    if (BakedAssetsFolder().empty()) return;
    wall_node.SetPosition({0, -3});  // the wall's front, as on the game's field
    ember::scene::ArtLibrary::Current().SetFolder(BakedAssetsFolder());
    GlobalDataConfigLoader& tables = scene.AddChild("Tables").AddComponent<GlobalDataConfigLoader>();
    tables.SetFolder((BakedAssetsFolder() / "tables").string());
    tables.Init();
    MobManager::UseTemplates(&templates);
    scene.AddChild("Space").AddComponent<GameObjectQuadtreeRoot>();
    bounds = &scene.AddChild("Bounds").AddComponent<MapBoundsManager>();
    bounds->boundsMap = {-4.5f, -3, 9, 14};
    mob = &scene.AddChild("Mob").AddComponent<MobManager>();
    mob->Init();
  }
  ~ShippedEnemyField() override { MobManager::UseTemplates(nullptr); }
  void SetUp() override {
    if (BakedAssetsFolder().empty()) GTEST_SKIP() << "needs the baked assets (EMBERWALL_ASSETS)";
  }

  // One of the game's enemies from its pool at `at`, spawned with its own row; null without a template.
  EnemyControllerBase* SpawnShipped(const std::string& id, ember::Vec2 at) {
    const PoolEntry* entry = mob->GetEnemyPoolEntry(id);
    if (!entry) return nullptr;
    auto* enemy = PoolManager::Ins().Spawn<EnemyControllerBase>(*entry, at);
    if (!enemy) return nullptr;
    ModifyStatDataList modifiers;
    enemy->OnInit(modifiers, nullptr);
    return enemy;
  }
  // How often the enemy was reported slain.
  int SlainCount(const EnemyControllerBase* enemy) const {
    return static_cast<int>(std::count(slain.begin(), slain.end(), enemy));
  }

  MapBoundsManager* bounds = nullptr;
  MobManager* mob = nullptr;
};

}  // namespace emberwall::testing
