// A run of the tests' own for enemies: a headless engine with a battlefield scene, a level whose wall records
// the hits it takes, floating texts that count what they show, small templates of its own (never the shipped
// ones) and a stat row per test, and helpers to spawn an enemy and step frames.
#pragma once

#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <string>
#include <vector>

#include "battle/abilities/ability_enums.h"
#include "battle/combat/alive_object.h"
#include "battle/combat/damage_info.h"
#include "battle/combat/hero_damage_info.h"
#include "battle/enemies/enemy_controller_base.h"
#include "battle/enemies/enemy_stat_modifier.h"
#include "battle/enemies/enemy_status_applier.h"
#include "battle/flow/level_manager.h"
#include "battle/wall/player_wall_controller.h"
#include "engine/core/engine.h"
#include "engine/data/templates.h"
#include "foundation/event_dispatcher.h"
#include "presentation/pools/pool_manager.h"
#include "presentation/widgets/floating_text_manager.h"

namespace emberwall::testing {

// The wall: records each hit.
class RecordingWall : public PlayerWallController {
 public:
  std::vector<DamageInfo> hits;
  void TakeDamage(DamageInfo info) override { hits.push_back(info); }
  using PlayerWallController::TakeDamage;
  void Dead() override {}
  DESCRIBE(RecordingWall, PlayerWallController)
};

// The level: a test says what its loss does.
class TestLevel : public LevelManager {
 public:
  std::function<void()> onLose;
  void Lose() override {
    if (onLose) onLose();
  }
  DESCRIBE(TestLevel, LevelManager)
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
  EnemyFixture() {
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
  TestLevel& level = scene.AddChild("Level").AddComponent<TestLevel>();
  ember::Templates templates{"unused"};
  EnemyBasicStatDataConfig row = GruntRow();
  std::vector<EnemyControllerBase*> slain;

 private:
  EventDispatcher::Handle slain_;
};

}  // namespace emberwall::testing
