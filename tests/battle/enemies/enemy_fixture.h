// A run of the tests' own for enemies: a headless engine with a battlefield scene, a wall that records the
// hits it takes, small templates of its own (never the shipped ones) and a stat row per test, and helpers
// to spawn an enemy and step frames.
#pragma once

#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "battle/abilities/ability_enums.h"
#include "battle/combat/alive_object.h"
#include "battle/combat/damage_info.h"
#include "battle/combat/hero_damage_info.h"
#include "battle/enemies/enemy_controller_base.h"
#include "battle/enemies/enemy_run_links.h"
#include "battle/enemies/enemy_stat_modifier.h"
#include "battle/enemies/enemy_status_applier.h"
#include "engine/core/engine.h"
#include "engine/data/templates.h"
#include "foundation/event_dispatcher.h"
#include "presentation/pools/pool_manager.h"

namespace emberwall::testing {

// The wall: records each hit.
class RecordingWall : public AliveObject {
 public:
  std::vector<DamageInfo> hits;
  void TakeDamage(DamageInfo info) override { hits.push_back(info); }
  using AliveObject::TakeDamage;
  void Dead() override {}
  DESCRIBE(RecordingWall, AliveObject)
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
    EnemyRunLinks::Current().wall = [this]() -> AliveObject* { return &wall; };
    templates.AddSource("Enemy/grunt", kGruntTemplate);
    PoolManager::SetTemplates(&templates);
    slain_ = EventDispatcher::Instance().RegisterListener(EventID::EnemySlain, [this](const std::any& payload) {
      slain.push_back(Payload<EnemyControllerBase*>(payload));
    });
  }
  ~EnemyFixture() override {
    EventDispatcher::Instance().RemoveListener(EventID::EnemySlain, slain_);
    PoolManager::SetTemplates(nullptr);
    EnemyRunLinks::Reset();
  }

  // An enemy from the pool at (x, y), spawned with the row.
  EnemyControllerBase& Spawn(ember::Vec2 at = {0, 10}, const std::string& path = "Enemy/grunt") {
    auto* enemy = PoolManager::Ins().Spawn<EnemyControllerBase>(path, at, 0, 1, 20);
    EXPECT_NE(enemy, nullptr);
    ModifyStatDataList modifiers;
    enemy->OnInit(modifiers, &row);
    return *enemy;
  }
  void Step(double seconds, double frame = 1.0 / 60) {
    for (double t = 0; t < seconds - 1e-9; t += frame) engine.Frame(frame);
  }

  ember::Engine engine;
  ember::Node& scene = engine.CreateScene("SceneGamePlay");
  ember::Node& wall_node = scene.AddChild("Wall");
  RecordingWall& wall = wall_node.AddComponent<RecordingWall>();
  ember::Templates templates{"unused"};
  EnemyBasicStatDataConfig row = GruntRow();
  std::vector<EnemyControllerBase*> slain;

 private:
  EventDispatcher::Handle slain_;
};

}  // namespace emberwall::testing
