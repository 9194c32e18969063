// Thunder Dome against its numbers: the chain's links, the Fusion Cannon's shells per cast and loop, and what
// a shell's blast leaves: burning ground ticking at its rate, or frozen enemies, each only once upgraded. The
// blasts are built in code for the tests' small hero ("archer", final damage 100); the cast is the shipped
// Thunder Dome.
#include "battle/heroes/cast/thunder_dome.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "battle/combat/damage_dealer_enemy.h"
#include "battle/enemies/enemy_stat_modifier.h"
#include "battle/heroes/hero_ability_caster.h"
#include "battle/heroes/hero_basic_stat_modifier.h"
#include "battle/heroes/hero_fixture.h"
#include "engine/data/templates.h"
#include "engine/scene/art_library.h"
#include "presentation/pools/pool_manager.h"

namespace emberwall {
namespace {

// The fixture holds what outlives each spawn: enemy rows in `rows`, the templates that PoolManager
// points at, and the switched-off `ground` node from which blasts take their burning ground.
class DomeScene : public testing::TestEnemyRows, public testing::HeroField {
 public:
  DomeScene() : templates(testing::ShippedTemplatesFolder().string()) {
    testing::AddTestEnemy(templates);
    testing::AddShippedTemplate(templates, "Fx/EnemyDeadFx");
    PoolManager::SetTemplates(&templates);
    // The burning ground without a figure, as its template holds it otherwise.
    ground = &scene->AddChild("groundTemplate");
    ground->AddComponent<DamageDealerEnemyOneTime>();
    ground->AddComponent<HeroAbilityEffectApplier>();
    ground->AddComponent<BurningFusionCannonDelivery>();
    // Switched off, so the template itself burns nothing; only the grounds a blast brings out
    // through its pool entry do.
    ground->SetActive(false);
  }
  // Runs before the members are destroyed, so PoolManager lets go of `templates` while it still
  // exists.
  ~DomeScene() { PoolManager::SetTemplates(nullptr); }
  EnemyControllerBase& Enemy(ember::Vec2 at) {
    // Each row sits in its own allocation, so its address stays the same as `rows` grows with
    // further enemies.
    rows.push_back(std::make_unique<EnemyBasicStatDataConfig>(testing::TestEnemyRow(100000)));
    rows.back()->moveSpeed = 1;  // a freeze shows on a walker
    EnemyControllerBase* enemy = testing::SpawnTestEnemy(*rows.back(), at);
    EXPECT_NE(enemy, nullptr);
    return *enemy;
  }
  static double Lost(const EnemyControllerBase& enemy) {
    // Must match the hit points given in Enemy(): an enemy left with 99800 has lost 200.
    return 100000 - enemy.StatModifier()->GetCurrentHp().ToDouble();
  }
  // A blast built in code, without a figure, so that it lands as it is activated.
  FusionCannonDelivery& Blast(HeroBase& hero, const FusionCannonData& data, bool isFire) {
    ember::Node& node = scene->AddChild("blast");
    node.AddComponent<DamageDealerEnemyOneTime>();
    node.AddComponent<HeroAbilityEffectApplier>();
    auto& blast = node.AddComponent<FusionCannonDelivery>();
    FusionPayload payload;
    payload.isFire = isFire;
    payload.burningPool = PoolEntry(*ground);
    payload.burningDuration = data.burningDuration;
    payload.burningDpsPercent = data.burningDpsPercent;
    payload.damagePercent = data.damagePercent;
    payload.burningTick = data.burningTick;
    payload.freezeDuration = data.freezeDuration;
    blast.SetPayload(data, payload, data.aoeArea);
    blast.Init(&hero, {});
    return blast;
  }

  ember::Templates templates;
  ember::Node* ground = nullptr;
};

// The distances decide the outcome: `near` is 1.5 from the target and `next` 2 from `near`, both
// inside the range of 2.5, while the enemy at -2.6 just misses. `next` is 3.5 from the target, so
// it can only be reached by way of `near`.
TEST(ThunderDomeTest, AChainLinksTheNearestEnemyToTheLastWithinItsRange) {
  DomeScene scene;
  EnemyControllerBase& target = scene.Enemy({0, 0});
  EnemyControllerBase& near = scene.Enemy({1.5f, 0});
  EnemyControllerBase& next = scene.Enemy({3.5f, 0});
  scene.Enemy({-2.6f, 0});  // nearer the target than `next`, but out of reach
  scene.Step(0.02);
  using Chain = std::vector<EnemyControllerBase*>;
  // A count of 0 gives an empty chain, without even the target; a null target does the same.
  EXPECT_EQ(ThunderDomeNormalAttack::GetChainedNearestEnemies(&target, 0, 2.5f), Chain{});
  EXPECT_EQ(ThunderDomeNormalAttack::GetChainedNearestEnemies(nullptr, 3, 2.5f), Chain{});
  // The count includes the target, so 3 means the target and two links.
  EXPECT_EQ(ThunderDomeNormalAttack::GetChainedNearestEnemies(&target, 3, 2.5f),
            (Chain{&target, &near, &next}));
  EXPECT_EQ(ThunderDomeNormalAttack::GetChainedNearestEnemies(&target, 6, 2.5f),
            (Chain{&target, &near, &next}))
      << "the walk stops where no enemy is in reach";
}

TEST(ThunderDomeTest, AFireBlastLeavesBurningGroundOnlyWhenUpgradedAndItTicksAtOnceThenEachTick) {
  DomeScene scene;
  HeroBase& hero = scene.Spawn("archer", {0, -4});
  EnemyControllerBase& enemy = scene.Enemy({0, 0});
  scene.Step(0.02);
  FusionCannonData data;
  data.aoeArea = {3, 2};
  data.damagePercent = 200;
  data.burningDuration = 3;
  data.burningDpsPercent = 10;
  data.burningTick = 1;
  scene.Blast(hero, data, /*isFire=*/true).Activate();
  // Longer than the 3 s a ground would last, so a wrongly left one would have burned its full 30
  // by the check.
  scene.Step(4);
  EXPECT_NEAR(scene.Lost(enemy), 200, 0.01) << "the blast alone";
  data.isPasssive4 = true;
  scene.Blast(hero, data, /*isFire=*/true).Activate();
  scene.Step(0.1);
  // Losses add up over the test: 200 from the first blast, 200 from this one, and 10 % of 100 for
  // one tick of 1 s.
  EXPECT_NEAR(scene.Lost(enemy), 200 + 200 + 10, 0.01) << "the blast, and the ground's first tick at once";
  scene.Step(4);
  // Ticks fall at about 0, 1 and 2 s after the blast; a fourth at 3 s would make it 440 instead of
  // 430.
  EXPECT_NEAR(scene.Lost(enemy), 200 + 200 + 3 * 10, 0.01) << "3 s of ground at a tick of 1 s: 3 ticks";
}

TEST(ThunderDomeTest, AnIceBlastFreezesOnlyWhenUpgradedAndForItsTime) {
  DomeScene scene;
  HeroBase& hero = scene.Spawn("archer", {0, -4});
  EnemyControllerBase& enemy = scene.Enemy({0, 0});
  scene.Step(0.02);
  const float speed = enemy.StatModifier()->MoveSpeed();
  // With a speed of 0 the unchanged-speed checks below would pass without proving anything.
  ASSERT_GT(speed, 0);
  FusionCannonData data;
  data.aoeArea = {3, 2};
  data.freezeDuration = 2;
  scene.Blast(hero, data, /*isFire=*/false).Activate();
  scene.Step(0.1);
  EXPECT_FLOAT_EQ(enemy.StatModifier()->MoveSpeed(), speed);
  data.isPasssive5 = true;
  scene.Blast(hero, data, /*isFire=*/false).Activate();
  scene.Step(0.1);
  EXPECT_LT(enemy.StatModifier()->MoveSpeed(), speed / 2) << "held at the enemies' slowest";
  scene.Step(2.1);
  // 2.2 s have passed since the blast, more than the freeze of 2 s, and the speed must be back at
  // exactly its first value.
  EXPECT_FLOAT_EQ(enemy.StatModifier()->MoveSpeed(), speed);
}

TEST(ThunderDomeTest, TheFusionCannonSendsOneShellPerHitOfItsLoopTwoALoopUntilItsCountIsOut) {
  if (!testing::HasBakedAssets()) GTEST_SKIP() << "needs the baked assets (EMBERWALL_ASSETS)";
  // Each pair is the stream count and the shells expected: 5 takes three loops (2, 2 and 1), and 0
  // still sends one. The whole field is built anew for each pair, so no cast affects the next.
  for (const auto& [count, shells] : {std::pair{5, 5}, std::pair{0, 1}, std::pair{1, 1}}) {
    SCOPED_TRACE("streamCount " + std::to_string(count));
    testing::TestEnemyRows rows;
    testing::HeroField field((testing::BakedAssets() / "tables").string());
    ember::Templates templates((testing::BakedAssets() / "templates").string());
    ember::scene::ArtLibrary::Current().SetFolder(testing::BakedAssets());
    PoolManager::SetTemplates(&templates);
    HeroAbilityUnlockChecker::UseTemplates(&templates);
    ember::Node& node = templates.Instantiate("Hero/thunder_dome", *field.scene);
    auto& dome = *node.GetComponent<HeroBase>();
    dome.CustomInit("thunder_dome", 1, 0);
    auto& cannon = dynamic_cast<HeroAbilityFusionCannon&>(*dome.AbilityCaster()->GetAbility("FusionCannon"));
    // Set before Activate(), so the shells expected don't depend on the count in the shipped
    // tables.
    cannon.fusionData.streamCount = count;
    dome.StatModifier()->AddPercentageMp(100);
    cannon.Activate();
    ASSERT_TRUE(cannon.IsCasting());
    cannon.OnAnimationEvent("shoot");  // only "hit" sends a shell
    EXPECT_EQ(cannon.SpawnedCount(), 0);
    // The test sends no "hit" itself; the hits come as the frames run. The limit of 300 frames, 10
    // s at 30 a second, makes a cast that never ends fail below instead of hanging.
    for (int frame = 0; frame < 300 && cannon.IsCasting(); ++frame) field.engine.Frame(1.0 / 30);
    EXPECT_FALSE(cannon.IsCasting());
    EXPECT_EQ(cannon.SpawnedCount(), shells);
    // Both pointers are cleared before `templates` goes out of scope at the end of this pass.
    HeroAbilityUnlockChecker::UseTemplates(nullptr);
    PoolManager::SetTemplates(nullptr);
  }
}

}  // namespace
}  // namespace emberwall
