// Glacial Beast against its numbers: each pending Winter Claw rakes every enemy around the target, one claw
// on each, and every claw strikes all that its rectangle covers; the frenzy gives no mana while it lasts,
// ends with more claws pending, and an upgraded one is extended once when its target falls.
#include "battle/heroes/cast/glacial_beast.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <vector>

#include "battle/enemies/enemy_controller_base.h"
#include "battle/enemies/enemy_stat_modifier.h"
#include "battle/heroes/hero_ability_caster.h"
#include "battle/heroes/hero_basic_stat_modifier.h"
#include "battle/heroes/hero_fixture.h"
#include "battle/heroes/hero_status_applier.h"
#include "engine/data/templates.h"
#include "presentation/pools/pool_manager.h"

namespace emberwall {
namespace {

using testing::HeroField;

using BeastScene = testing::BakedField;

// A beast of the tests' Legend with the claw attack and the frenzy, as the caster lists them.
struct Beast {
  explicit Beast(BeastScene& scene) : hero(scene.Build("sage", {0, -4})) {
    fury = &hero.GetNode().AddChild("WinterFury").AddComponent<HeroAbilityWinterFury>();
    fury->abilityID = "WinterFury";
    attack = &hero.GetNode().AddChild("NormalAttack").AddComponent<GlacialBeastNomalAttack>();
    attack->abilityID = "NormalAttack";
    attack->poolEntrySkill = PoolEntry("Hero/Delivery/WinterClaw");
    hero.AbilityCaster()->abilities = {*fury, *attack};
    hero.CustomInit("sage", 1, 0);
    attack->glacialBeastNomalAttackData.area = {2.5f, 2};
  }
  HeroBase& hero;
  HeroAbilityWinterFury* fury = nullptr;
  GlacialBeastNomalAttack* attack = nullptr;
};

TEST(GlacialBeastTest, AClawRakesEachEnemyAroundTheTargetOnceForEveryClawThatCoversIt) {
  if (!testing::HasBakedAssets()) GTEST_SKIP() << "needs the baked assets (EMBERWALL_ASSETS)";
  BeastScene scene;
  std::vector<EnemyControllerBase*> crowd = {
      &scene.Enemy({0, 0}, 10000), &scene.Enemy({0.3f, 0.2f}, 10000), &scene.Enemy({-0.3f, 0.2f}, 10000),
      &scene.Enemy({0.3f, -0.2f}, 10000), &scene.Enemy({-0.3f, -0.2f}, 10000)};
  EnemyControllerBase& far = scene.Enemy({4, 0}, 10000);
  Beast beast(scene);
  beast.hero.StatusApplier()->ApplyStatusFor(EHeroStatus::Stunned, 100);  // only the claws strike
  scene.Step(0.1);
  ASSERT_NE(beast.attack->MainTarget(), nullptr);
  beast.attack->AddWinterClaws(2);
  beast.attack->OnActivate();
  EXPECT_EQ(beast.attack->WinterClawRemains(), 1) << "one claw strike spends one pending claw";
  std::vector<GlacialBeastProjectile*> claws;
  scene.scene->GetComponentsInChildren(claws);
  int out = 0;
  for (GlacialBeastProjectile* claw : claws) out += claw->GetNode().ActiveInHierarchy() ? 1 : 0;
  EXPECT_EQ(out, 5) << "one claw on each enemy around the target";
  // Every claw's rectangle covers all five: each lost five claws' worth, the same.
  const double lost = 10000 - BeastScene::Hp(*crowd[0]);
  EXPECT_GT(lost, 0);
  for (EnemyControllerBase* enemy : crowd) EXPECT_NEAR(10000 - BeastScene::Hp(*enemy), lost, 1e-3);
  EXPECT_DOUBLE_EQ(BeastScene::Hp(far), 10000);
  scene.Step(0.6);
  for (GlacialBeastProjectile* claw : claws) EXPECT_FALSE(claw->GetNode().ActiveInHierarchy()) << "home";
}

TEST(GlacialBeastTest, TheFrenzyStopsTheAttacksManaEndsWithClawsAndIsExtendedOnceWhenItsTargetFalls) {
  if (!testing::HasBakedAssets()) GTEST_SKIP() << "needs the baked assets (EMBERWALL_ASSETS)";
  BeastScene scene;
  EnemyControllerBase& first = scene.Enemy({0, 0}, 100);
  EnemyControllerBase& second = scene.Enemy({0.5f, 0}, 100);
  Beast beast(scene);
  beast.hero.StatusApplier()->ApplyStatusFor(EHeroStatus::Stunned, 100);  // it casts nothing of itself
  scene.Step(0.1);
  beast.fury->_data.atkSpeedPercentage = 50;
  beast.fury->_data.duration = 2;
  beast.fury->_data.retentionTime = 1.5f;
  beast.fury->_data.additionPassiveAttack = 3;
  beast.fury->_data.isUpgrade = true;
  const float speed = beast.hero.StatModifier()->FinalAtkSpeed();
  beast.fury->OnAnimationAttackComplete();  // the end of its clip
  ASSERT_TRUE(beast.fury->IsFrenzy());
  EXPECT_NEAR(beast.hero.StatModifier()->FinalAtkSpeed(), speed * 1.5f, 1e-4);
  EXPECT_FALSE(beast.attack->isRegenMana);
  const float ends = beast.fury->FrenzyEnds();

  first.Kill();
  second.Kill();
  scene.Step(0.1);
  EXPECT_NEAR(beast.fury->FrenzyEnds(), ends + 1.5f, 1e-4) << "extended once, however many fall";
  scene.Step(3.6);
  EXPECT_FALSE(beast.fury->IsFrenzy());
  EXPECT_NEAR(beast.hero.StatModifier()->FinalAtkSpeed(), speed, 1e-4);
  EXPECT_TRUE(beast.attack->isRegenMana);
  EXPECT_EQ(beast.attack->WinterClawRemains(), 3);
}

}  // namespace
}  // namespace emberwall
