// A battlefield for hero shots: the enemy fixture's pooled grunts and wall, the hero tests' table and a hero
// built from it, and small shot templates of the tests' own, fired through the real pools.
#pragma once

#include <string>

#include "../enemies/enemy_fixture.h"
#include "../heroes/hero_fixture.h"
#include "battle/combat/damage_dealer_enemy.h"
#include "battle/heroes/hero_ability_effect_applier.h"
#include "battle/projectiles/hero_projectile.h"
#include "presentation/pools/pool_entry.h"
#include "presentation/pools/pool_manager.h"
#include "support/shipped_managers.h"

namespace emberwall::testing {

inline constexpr const char* kShotTemplate = R"(
<HeroProjectile id="Shot" with="DamageDealerEnemyOneTime HeroAbilityEffectApplier" moveType="Direction"
    size="0.2" tfRenderer="look">
  <Node id="tfDelivery"/>
  <Node id="fxImpactPrefab" active="false"/>
  <Node id="look"/>
</HeroProjectile>)";

inline constexpr const char* kPiercingTemplate = R"(
<PiercingHeroProjectile id="Pierce" with="DamageDealerEnemyOneTime HeroAbilityEffectApplier" size="0.2">
  <Node id="tfDelivery"/>
  <Node id="fxImpactPrefab" active="false"/>
</PiercingHeroProjectile>)";

// A grunt that always dodges hero shots and counts its draws.
class Dodger : public EnemyControllerBase {
 public:
  int draws = 0;
  bool ShouldMissHeroProjectile() override {
    ++draws;
    return true;
  }
  DESCRIBE(Dodger, EnemyControllerBase)
};

inline constexpr const char* kDodgerTemplate = R"(
<Dodger id="dodger" size="0.3" delayDyingTime="0.5"
    with="EnemyMoveByWalkComponent EnemyStatModifier EnemyStatusApplier EnemyAbilityCaster CircleCollider"
    radius="0.3">
  <EnemyAnimationController id="body"/>
</Dodger>)";

class ShotFixture : public EnemyFixture {
 protected:
  ShotFixture() {
    GlobalDataConfigLoader& loader = ::emberwall::testing::Service<GlobalDataConfigLoader>(scene, "Tables");
    loader.SetFolder(HeroTables());
    loader.Init();
    templates.AddSource("Test/Shot", kShotTemplate);
    templates.AddSource("Test/Pierce", kPiercingTemplate);
    templates.AddSource("Enemy/dodger", kDodgerTemplate);
    row.hp.Set(BigNumber(1e6));
    row.moveSpeed = 0;  // they stand where a test puts them
  }

  // A hero of the test table at (0, 0), initialised at level 1; the sage's final damage is 1000.
  HeroBase& Hero(const std::string& id = "sage") {
    ember::Node& node = scene.AddChild(id);
    HeroBase& hero = AddHeroParts(node);
    hero.CustomInit(id, 1, 0);
    // No critical unless a test forces one, so that every hit has its plain number.
    HeroBasicStatModifier& stats = *hero.StatModifier();
    stats.AddModifyStatData(EStatType::CriticalChance, EValueModifyType::Flat, -stats.FinalCriticalChance());
    return hero;
  }
  // A shot of `path` from the pools at `from`, set up by `hero`, not yet flying.
  template <typename T = HeroProjectile>
  T& Shot(HeroBase* hero, ember::Vec2 from = {0, 0}, const std::string& path = "Test/Shot") {
    auto* shot = PoolManager::Ins().Spawn<T>(PoolEntry(path), from);
    EXPECT_NE(shot, nullptr);
    shot->Init(hero, {});
    return *shot;
  }
  // Fired by a normal attack from `from` towards `to`.
  HeroProjectile& Fire(HeroBase* hero, ember::Vec2 from, ember::Vec2 to, float speed = 6, float life = 3) {
    HeroProjectile& shot = Shot(hero, from);
    HeroProjectileLaunch launch;
    launch.start = from;
    launch.target = to;
    launch.flySpeed = speed;
    launch.lifeTime = life;
    launch.regenMana = true;
    shot.Launch(launch);
    return shot;
  }
  static double Hp(const EnemyControllerBase& enemy) { return enemy.GetCurrentHp().ToDouble(); }
  static double Lost(const EnemyControllerBase& enemy) { return 1e6 - Hp(enemy); }
  static bool InPool(const ember::Component& shot) { return !shot.GetNode().ActiveSelf(); }
};

}  // namespace emberwall::testing
