// Warden against his numbers: the whip's lash and its box once unlocked, the storm cloud's strikes one
// interval apart as it follows its target, and the vortex's bolts a tick and the sharper aim it leaves. The
// deliveries are built in code on the tests' own small hero; the enemies are the fixture's plain ones.
#include "battle/heroes/cast/warden.h"

#include <gtest/gtest.h>

#include <set>

#include "battle/heroes/hero_basic_stat_modifier.h"
#include "battle/heroes/special_scene.h"
#include "battle/projectiles/lightning_chain_projectile.h"
#include "config/modify_stat_data.h"

namespace emberwall {
namespace {

using testing::SpecialScene;

// A bolt template built in code: a lightning chain bolt with a damage dealer and an effect applier, off.
ember::Node& BoltTemplate(SpecialScene& scene) {
  ember::Node& node = scene.scene->AddChild("Bolt");
  node.AddComponent<DamageDealerEnemyOneTime>();
  node.AddComponent<HeroAbilityEffectApplier>();
  node.AddComponent<LightningChainProjectile>();
  node.SetActive(false);
  return node;
}

TEST(WardenTest, TheWhipLashesItsTargetAndOnceUnlockedNowAndThenEveryEnemyInItsBox) {
  for (const bool unlocked : {false, true}) {
    SCOPED_TRACE(unlocked ? "the box unlocked" : "the box locked");
    SpecialScene scene;
    HeroBase& hero = scene.Hero();
    EnemyControllerBase& target = scene.Enemy({0, 0});
    EnemyControllerBase& beside = scene.Enemy({1.2f, 0.5f});
    EnemyControllerBase& far = scene.Enemy({3, 0});
    auto& attack = hero.GetNode().AddChild("NormalAttack").AddComponent<WardenNormalAttack>();
    attack.poolEntry = PoolEntry(BoltTemplate(scene));
    attack.canCritical = false;
    attack.Setup(&hero);
    scene.Step(0.1);  // the hero finds its target
    attack.wardenNormalAttackData.chanceActive = 100;
    attack.wardenNormalAttackData.damagePercent = 80;
    attack.wardenNormalAttackData.area = {3, 2};
    attack.wardenNormalAttackData.IsUnlock = unlocked;
    ASSERT_EQ(hero.GetMainTarget(), &target);
    attack.OnActivate();
    if (unlocked) {
      EXPECT_NEAR(scene.Hp(target), 920, 1e-3) << "80 % on each enemy of the 3 x 2 box";
      EXPECT_NEAR(scene.Hp(beside), 920, 1e-3);
    } else {
      EXPECT_DOUBLE_EQ(scene.Hp(target), 900)
          << "locked, the lash strikes its target alone, whatever the chance";
      EXPECT_DOUBLE_EQ(scene.Hp(beside), 1000);
    }
    EXPECT_DOUBLE_EQ(scene.Hp(far), 1000);
  }
}

// A cloud of three strikes a second apart strikes at about 1, 2 and 3 s wherever its target has gone, then
// ends.
TEST(WardenTest, TheStormCloudStrikesOneIntervalApartFollowingItsTargetThenEnds) {
  SpecialScene scene;
  HeroBase& hero = scene.Hero();
  EnemyControllerBase& target = scene.Enemy({0, 0}, 250);
  scene.Step(0.02);
  auto& cloud = scene.Delivery<ElectricBlastDelivery>({0, 0});
  ElectricBlastData row;
  row.damagePercent = 100;
  row.numberAttacks = 3;
  row.radiusActive = 1;
  row.tickInterval = 1;
  cloud.Init(&hero, {});
  cloud.Setup(row, &target);
  EXPECT_GT(cloud.WorldPosition().y, 1) << "it hangs above its target";
  scene.Step(0.9);
  EXPECT_DOUBLE_EQ(scene.Hp(target), 250) << "the first strike one interval after it came";
  target.SetWorldPosition({1, 0.5f});
  scene.Step(0.2);
  EXPECT_DOUBLE_EQ(scene.Hp(target), 150) << "where the target went";
  EXPECT_FLOAT_EQ(cloud.StruckPoint().x, 1);
  scene.Step(1);
  EXPECT_DOUBLE_EQ(scene.Hp(target), 50);
  EnemyControllerBase& next = scene.Enemy({1, 0.5f});
  target.SetWorldPosition({-3, 0});
  scene.Step(1);
  EXPECT_DOUBLE_EQ(scene.Hp(next), 1000) << "it follows its target, not the spot";
  EXPECT_TRUE(target.IsDead()) << "and the third strike fells it there";
  EXPECT_TRUE(SpecialScene::Home(ember::Ref<HeroAbilityDelivery>(&cloud))) << "its strikes spent, it ends";
}

// A vortex of two bolts a tick sends at most two, and an enemy of its box outside its circle uses one up;
// upgraded, each cast sharpens the hero's aim for 3 to 5 hits, a second cast refreshing the first.
TEST(WardenTest, TheVortexThrowsItsBoltsATickAndTheUpgradedCastSharpensTheAimOnce) {
  SpecialScene scene;
  HeroBase& hero = scene.Hero();
  std::vector<EnemyControllerBase*> near = {&scene.Enemy({0, 0.5f}), &scene.Enemy({0.5f, 0}),
                                            &scene.Enemy({-0.5f, 0})};
  scene.Step(0.02);
  auto& vortex = scene.Delivery<MaelstormDelivery>({0, 0});
  vortex.poolEntrySkill = PoolEntry(BoltTemplate(scene));
  MaelstormData row;
  row.radiusActive = 1;
  row.damagePercent = 50;
  row.numberTargets = 2;
  row.lifeTimeProjectiles = 1.1f;
  row.tickInterval = 0.5f;
  vortex.Setup(row);
  vortex.Init(&hero, {});
  scene.Step(0.4);
  double lost = 0;
  for (EnemyControllerBase* enemy : near) lost += 1000 - scene.Hp(*enemy);
  EXPECT_DOUBLE_EQ(lost, 0) << "the first bolts one interval after it rose";
  scene.Step(0.2);
  lost = 0;
  for (EnemyControllerBase* enemy : near) lost += 1000 - scene.Hp(*enemy);
  EXPECT_DOUBLE_EQ(lost, 2 * 50) << "two bolts of 50 % a tick, of three enemies in reach";
  scene.Step(1);
  EXPECT_TRUE(SpecialScene::Home(ember::Ref<HeroAbilityDelivery>(&vortex)));

  auto& ult = hero.GetNode().AddChild("Maelstorm").AddComponent<HeroAbilityMaelstorm>();
  ult.Setup(&hero);
  ult.data.isUnlock2 = true;
  ult.data.minHit = 3;
  ult.data.maxHit = 6;
  ult.data.critPercent = 0.2f;
  std::set<int> lasts;
  for (int cast = 0; cast < 40; ++cast) {
    ult.MaelStormUpgrade();
    const auto& bonuses = hero.StatModifier()->GetOnHitModifyStatDataList();
    ASSERT_EQ(bonuses.size(), 1u) << "one sharper aim, refreshed";
    EXPECT_FLOAT_EQ(bonuses.front()->Value(), 20);
    lasts.insert(bonuses.front()->maxHitCount);
  }
  EXPECT_EQ(lasts, (std::set<int>{3, 4, 5}));
}

}  // namespace
}  // namespace emberwall
