// Captain Chakram against its numbers: the fans leave at step x i - fan / 2 (a lone blade to the side, the
// ultimate's middle blade turned a further step); a bouncing throw with no other enemy in reach lands all its
// hits on the one enemy at once; a throw bounces back to the enemy before only when nobody else is in reach;
// the ultimate's window makes every throw bounce to the full, and ends.
#include "battle/heroes/cast/captain_chakram.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "battle/enemies/enemy_controller_base.h"
#include "battle/enemies/enemy_stat_modifier.h"
#include "battle/heroes/hero_ability_caster.h"
#include "battle/heroes/hero_basic_stat_modifier.h"
#include "battle/heroes/hero_fixture.h"
#include "battle/heroes/hero_status_applier.h"
#include "engine/data/templates.h"
#include "engine/scene/art_library.h"
#include "presentation/pools/pool_manager.h"

namespace emberwall {
namespace {

using testing::HeroField;

float AngleFromUp(ember::Vec2 v) { return std::atan2(-v.x, v.y) * 180 / std::numbers::pi_v<float>; }

TEST(CaptainChakramTest, FansLeaveAtStepTimesIMinusHalfTheFanAndTheUltimatesMiddleBladeTurnsOnAStep) {
  struct Case {
    int count;
    float fan;
    float centerStepFactor;
    std::vector<float> angles;
  };
  const Case cases[] = {
      {1, 60, 0, {-30}},               // a lone chakram leaves to the side, not straight ahead
      {3, 60, 0, {-30, 0, 30}},        // an even fan
      {3, 60, 1, {-30, 30, 30}},       // the middle blade turned a further step
      {4, 90, 1, {-45, -15, 15, 45}},  // an even count has no middle blade
  };
  for (const Case& c : cases) {
    const std::vector<ember::Vec2> fan = FanDirections({0, 1}, c.count, c.fan, c.centerStepFactor);
    ASSERT_EQ(fan.size(), c.angles.size()) << c.count;
    for (std::size_t i = 0; i < fan.size(); ++i) {
      EXPECT_NEAR(std::hypot(fan[i].x, fan[i].y), 1, 1e-5);
      EXPECT_NEAR(AngleFromUp(fan[i]), c.angles[i], 1e-3) << c.count << " blades, blade " << i;
    }
  }
}

// The tests' Legend "sage" with the thrown blade, and plain enemies.
class ChakramScene : public testing::TestEnemyRows, public HeroField {
 public:
  ChakramScene() : templates((testing::BakedAssets() / "templates").string()) {
    ember::scene::ArtLibrary::Current().SetFolder(testing::BakedAssets());
    testing::AddTestEnemy(templates);
    PoolManager::SetTemplates(&templates);
    hero = &Build("sage", {0, -4});
    attack = &hero->GetNode().AddChild("NormalAttack").AddComponent<FlickerbladeNormalAttack>();
    attack->abilityID = "NormalAttack";
    attack->poolEntrySkill = PoolEntry("Hero/Delivery/Flickerblade");
    attack->flySpeed = 14;
    attack->lifeTime = 2;
    hero->AbilityCaster()->abilities = {*attack};
    hero->CustomInit("sage", 1, 0);
    hero->StatusApplier()->ApplyStatusFor(EHeroStatus::Stunned, 100);  // only the throws the test makes
  }
  ~ChakramScene() { PoolManager::SetTemplates(nullptr); }

  EnemyControllerBase& Enemy(ember::Vec2 at) {
    EnemyControllerBase* enemy = testing::SpawnTestEnemy(EnemyRow(1e6), at);
    EXPECT_NE(enemy, nullptr);
    return *enemy;
  }
  static double Lost(const EnemyControllerBase& enemy) {
    return 1e6 - enemy.StatModifier()->GetCurrentHp().ToDouble();
  }

  // One throw that may bounce, with `bounces` hits when it rolls a bouncing throw (always, unless 0: never),
  // flown until it is home.
  void Throw(int bounces) {
    FlickerbladeNormalAttackData& data = attack->flickerbladeData;
    data = FlickerbladeNormalAttackData();
    data.chanceActive = bounces > 0 ? 100 : 0;
    data.bounceCountMin = data.bounceCountMax = bounces;
    data.bounceRange = 3;
    data.damagePercent = 100;
    data.isPassive1 = true;
    attack->Activate();
    attack->OnActivate();
    Step(1.5);
  }

  ember::Templates templates;
  HeroBase* hero = nullptr;
  FlickerbladeNormalAttack* attack = nullptr;
};

TEST(CaptainChakramTest, ABouncingThrowWithNobodyElseInReachLandsAllItsHitsOnItsEnemyAtOnce) {
  if (!testing::HasBakedAssets()) GTEST_SKIP() << "needs the baked assets (EMBERWALL_ASSETS)";
  double plain = 0;
  {
    ChakramScene scene;
    EnemyControllerBase& enemy = scene.Enemy({0, 0});
    scene.Step(0.1);
    scene.Throw(0);
    plain = ChakramScene::Lost(enemy);
    ASSERT_GT(plain, 0);
  }
  ChakramScene scene;
  EnemyControllerBase& enemy = scene.Enemy({0, 0});
  EnemyControllerBase& far = scene.Enemy({6, 0});
  scene.Step(0.1);
  scene.Throw(3);
  EXPECT_NEAR(ChakramScene::Lost(enemy), 3 * plain, 1e-3 * plain);
  EXPECT_EQ(ChakramScene::Lost(far), 0);
}

TEST(CaptainChakramTest, AThrowBouncesBackToTheEnemyBeforeOnlyWhenNobodyElseIsInReach) {
  if (!testing::HasBakedAssets()) GTEST_SKIP() << "needs the baked assets (EMBERWALL_ASSETS)";
  {
    // From the second enemy the first is nearer, yet the third, still in reach, is taken.
    ChakramScene scene;
    EnemyControllerBase* enemies[] = {&scene.Enemy({0, 0}), &scene.Enemy({1.5f, 0}), &scene.Enemy({4, 0})};
    scene.Step(0.1);
    scene.Throw(0);
    const double one = ChakramScene::Lost(*enemies[0]);
    ASSERT_GT(one, 0);
    scene.Throw(3);
    EXPECT_NEAR(ChakramScene::Lost(*enemies[0]), 2 * one, 1e-3 * one);
    EXPECT_NEAR(ChakramScene::Lost(*enemies[1]), one, 1e-3 * one);
    EXPECT_NEAR(ChakramScene::Lost(*enemies[2]), one, 1e-3 * one);
  }
  // Four hits between two enemies: first, second, first again, second again.
  ChakramScene scene;
  EnemyControllerBase& first = scene.Enemy({0, 0});
  EnemyControllerBase& second = scene.Enemy({1.5f, 0});
  scene.Step(0.1);
  scene.Throw(0);
  const double one = ChakramScene::Lost(first);
  scene.Throw(4);
  EXPECT_NEAR(ChakramScene::Lost(first), 3 * one, 1e-3 * one);
  EXPECT_NEAR(ChakramScene::Lost(second), 2 * one, 1e-3 * one);
}

TEST(CaptainChakramTest, TheUltimatesWindowMakesEveryThrowBounceToTheFullUntilItEnds) {
  if (!testing::HasBakedAssets()) GTEST_SKIP() << "needs the baked assets (EMBERWALL_ASSETS)";
  ChakramScene scene;
  EnemyControllerBase& enemy = scene.Enemy({0, 0});
  scene.Step(0.1);
  scene.Throw(0);
  const double one = ChakramScene::Lost(enemy);
  scene.attack->ForceMaxBounce(4, 5);
  scene.attack->ForceMaxBounce(5, 3);  // replaces the first window
  scene.Throw(0);                      // no bouncing throw of its own, yet five hits land
  EXPECT_NEAR(ChakramScene::Lost(enemy), 6 * one, 1e-3 * one);
  EXPECT_TRUE(scene.attack->IsForcingMaxBounce());
  scene.Step(1.6);
  EXPECT_FALSE(scene.attack->IsForcingMaxBounce()) << "the replaced window's end counts, not the first's";
  scene.Throw(0);
  EXPECT_NEAR(ChakramScene::Lost(enemy), 7 * one, 1e-3 * one);
}

}  // namespace
}  // namespace emberwall
