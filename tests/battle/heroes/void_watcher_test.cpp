// Void Watcher against his numbers: the dark shot that bursts instead of hitting, the wave that needs an
// enemy in its cone and slows each hit on its own, and the black hole that grows, ticks, holds and bursts.
// The deliveries are built in code on the tests' own small hero; the enemies are the fixture's plain ones.
#include "battle/heroes/cast/void_watcher.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "battle/enemies/enemy_status_applier.h"
#include "battle/heroes/hero_basic_stat_modifier.h"
#include "battle/heroes/special_scene.h"
#include "battle/projectiles/projectile_movements.h"
#include "config/modify_stat_data.h"

namespace emberwall {
namespace {

using testing::SpecialScene;

constexpr double kFrame = 1.0 / 32;  // whole ticks of half a second, without rounding

bool Pulled(const EnemyControllerBase& enemy) {
  return enemy.StatusApplier()->HasStatusBits(static_cast<int>(EEnemyStatus::Pulled));
}

TEST(VoidWatcherTest, TheAttackFiresTheDarkShotAtItsChance) {
  for (const float chance : {0.f, 100.f}) {
    SCOPED_TRACE(::testing::Message() << "chance " << chance);
    SpecialScene scene;
    HeroBase& hero = scene.Hero();
    scene.Enemy({0, 2});
    auto& plain = scene.TemplateOf<HeroProjectile>("Shot");
    auto& dark = scene.TemplateOf<DarkExplosionProjectile>("DarkShot");
    dark.moveType = EProjectileMoveType::Direction;
    auto& attack = hero.GetNode().AddChild("NormalAttack").AddComponent<VoidWatcherNormalAttack>();
    attack.poolEntry = PoolEntry(plain.GetNode());
    attack.poolEntrySkill = PoolEntry(dark.GetNode());
    attack.flySpeed = 0.001f;  // they stay where they leave, to be counted
    attack.lifeTime = 5;
    attack.Setup(&hero);
    scene.Step(0.1);  // the hero finds its target
    attack.darkExplosionData.chanceActive = chance;
    attack.darkExplosionData.radius = 1.5f;
    for (int i = 0; i < 5; ++i) attack.OnActivate();
    std::vector<HeroProjectile*> shots;
    scene.scene->GetComponentsInChildren(shots);
    int plainOut = 0, darkOut = 0;
    for (HeroProjectile* shot : shots) {
      if (!shot->GetNode().ActiveInHierarchy()) continue;
      auto* burst = dynamic_cast<DarkExplosionProjectile*>(shot);
      (burst ? darkOut : plainOut) += 1;
      if (burst) EXPECT_FLOAT_EQ(burst->radius, 1.5f) << "the record's radius";
    }
    EXPECT_EQ(darkOut, chance > 0 ? 5 : 0);
    EXPECT_EQ(plainOut, chance > 0 ? 0 : 5);
  }
}

// The dark shot deals nothing itself: it bursts where it strikes, at 100 percent of the hero's damage, never
// critical, over every enemy in its radius.
TEST(VoidWatcherTest, TheDarkShotBurstsOverEveryoneAroundWhatItStrikes) {
  SpecialScene scene;
  HeroBase& hero = scene.Hero();
  hero.StatModifier()->SetForceCriticalNextHit(true);
  EnemyControllerBase& struck = scene.Enemy({0, 0});
  EnemyControllerBase& beside = scene.Enemy({1.2f, 0});
  EnemyControllerBase& far = scene.Enemy({3, 0});
  scene.Step(0.02);
  auto& explosion = scene.TemplateOf<DarkExplosionDelivery>("DarkExplosion");
  auto& shot = scene.Delivery<DarkExplosionProjectile>({0, -1});
  const ember::Ref<HeroAbilityDelivery> kept(&shot);
  shot.poolEntry = PoolEntry(explosion.GetNode());
  shot.radius = 1.5f;
  shot.SetMovement(std::make_unique<ProjectileDirectedMovement>(ember::Vec2{0, -1}, ember::Vec2{0, 3}),
                   {0, -1});
  shot.Init(&hero, {});
  shot.SetupProjectile(10, 2);
  scene.Step(0.5);
  EXPECT_TRUE(SpecialScene::Home(kept)) << "spent on its first hit";
  EXPECT_DOUBLE_EQ(scene.Hp(struck), 900) << "once, by the burst alone, not critical";
  EXPECT_DOUBLE_EQ(scene.Hp(beside), 900) << "within the burst's radius";
  EXPECT_DOUBLE_EQ(scene.Hp(far), 1000) << "beyond it";
}

TEST(VoidWatcherTest, TheWaveWaitsForAnEnemyInItsConeAndEachHitSlowsOnItsOwn) {
  SpecialScene scene;
  HeroBase& hero = scene.Hero();  // at (0, -4)
  auto& wave = scene.TemplateOf<DarkWaveDelivery>("DarkWave");
  auto& skill = hero.GetNode().AddChild("DarkWave").AddComponent<HeroAbilityDarkWave>();
  skill.poolEntry = PoolEntry(wave.GetNode());
  skill.Setup(&hero);
  skill.Data().coneRadius = 4;
  skill.Data().coneAngleDeg = 60;
  skill.Data().damagePercent = 50;
  skill.Data().hasDebuff = true;
  skill.Data().slowPercent = 30;
  skill.Data().slowDuration = 2;
  EnemyControllerBase& aside = scene.Enemy({3.5f, -2});  // within reach, outside the 60 degrees
  scene.Step(0.02);
  EXPECT_FALSE(skill.CanActivate()) << "no enemy in the cone";
  EnemyControllerBase& ahead = scene.Enemy({0, -1});
  scene.Step(0.02);
  EXPECT_TRUE(skill.CanActivate());

  skill.OnActivate();
  skill.OnActivate();
  EXPECT_DOUBLE_EQ(scene.Hp(ahead), 900) << "50 % twice";
  EXPECT_DOUBLE_EQ(scene.Hp(aside), 1000);
  int slows = 0;
  for (const auto& entry : ahead.StatModifier()->TimedModifyStatDataList())
    slows += entry->StatType() == EStatType::MoveSpeed && entry->Value() == -30 ? 1 : 0;
  EXPECT_EQ(slows, 2) << "one slow for each hit";
  scene.Step(2.1);
  EXPECT_TRUE(ahead.StatModifier()->TimedModifyStatDataList().empty()) << "each for 2 seconds";
}

TEST(VoidWatcherTest, TheBlackHoleGrowsTicksHoldsAndBurstsOverWhatItHeld) {
  SpecialScene scene;
  HeroBase& hero = scene.Hero();
  EnemyControllerBase& held = scene.Enemy({0, 2});
  EnemyControllerBase& outside = scene.Enemy({4, 2});
  scene.Step(0.02);
  auto& hole = scene.Delivery<BlackHoleDelivery>({0, 2});
  const ember::Ref<HeroAbilityDelivery> kept(&hole);
  BlackHoleData data;
  data.areaActive = {4, 2};
  data.aoeMultiply = 50;
  data.aoeScaleDuration = 2;
  data.tickInterval = 0.5f;
  data.lifeTime = 3;
  data.isExploded = true;
  hole.Init(&hero, {});
  hole.Setup(data, 10, 200);
  hole.Activate();
  scene.Step(1, kFrame);
  EXPECT_NEAR(hole.AreaActive().x, 5, 1e-3)
      << "a quarter of the way to 1.5 times its size, after half its time";
  EXPECT_TRUE(Pulled(held));
  EXPECT_FALSE(Pulled(outside));
  scene.Step(1.5, kFrame);
  EXPECT_NEAR(hole.AreaActive().y, 3, 1e-3) << "grown to 1.5 times its size";
  scene.Step(1, kFrame);
  EXPECT_NEAR(scene.Hp(held), 1000 - 6 * 10 - 200, 1e-3) << "ticks at 0, 0.5 ... 2.5 s, then the burst";
  EXPECT_DOUBLE_EQ(scene.Hp(outside), 1000);
  EXPECT_FALSE(Pulled(held)) << "let go as it closes";
  EXPECT_TRUE(SpecialScene::Home(kept));

  // A growth of -100 percent keeps the smallest of ellipses rather than none.
  data.aoeMultiply = -100;
  data.aoeScaleDuration = 0;
  auto& small = scene.Delivery<BlackHoleDelivery>({0, 2});
  small.Init(&hero, {});
  small.Setup(data, 10, 0);
  small.ApplyGrowth(1);
  EXPECT_NEAR(small.AreaActive().x, 4 * 0.0001f, 1e-6);
}

}  // namespace
}  // namespace emberwall
