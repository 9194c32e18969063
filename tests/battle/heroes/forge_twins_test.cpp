// Forge Twins against their numbers: the pull shot strikes its enemy twice and opens a black hole of the
// record's size and life; the black hole drags, ticks, bursts over those it still holds and lets each enemy
// go once, so one that a second black hole holds stays held; the knock-back shot always crits and the special
// shots wait for their unlock; the blessings go to the strongest allies, the left hand's refreshing itself,
// the upgraded right hand's critical entry standing beside its damage entry.
#include "battle/heroes/cast/forge_twins.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "battle/enemies/enemy_controller_base.h"
#include "battle/enemies/enemy_stat_modifier.h"
#include "battle/enemies/enemy_status_applier.h"
#include "battle/heroes/hero_basic_stat_modifier.h"
#include "battle/heroes/hero_fixture.h"
#include "battle/projectiles/projectile_movements.h"
#include "engine/data/templates.h"
#include "presentation/pools/pool_manager.h"

namespace emberwall {
namespace {

using testing::HeroField;

// The tests' hero "archer" (final damage 100, no critical), plain enemies of 1000 hit points, and the shipped
// delivery templates with their figures.
class ForgeScene : public testing::BakedField {
 public:
  ForgeTwinsBlackHoleProjectile& BlackHole(HeroBase& hero, ember::Vec2 at, float life) {
    auto* hole = PoolManager::Ins().Spawn<ForgeTwinsBlackHoleProjectile>(
        PoolEntry("Hero/Delivery/ForgeTwinsBlackHole"), at);
    EXPECT_NE(hole, nullptr);
    hole->Init(&hero, {});
    hole->Setup({4, 2.5f}, 0.5f, life, 15, 5, 40, 150);
    hole->Activate();
    return *hole;
  }
  static bool Home(const HeroAbilityDelivery& delivery) { return !delivery.GetNode().ActiveSelf(); }
};

TEST(ForgeTwinsTest, TheBlackHoleDragsTicksBurstsAndLetsGoOnceSoASecondStillHolds) {
  if (!testing::HasBakedAssets()) GTEST_SKIP() << "needs the baked assets (EMBERWALL_ASSETS)";
  ForgeScene scene;
  HeroBase& hero = scene.Spawn("archer", {0, -4});
  EnemyControllerBase& held = scene.Enemy({1.5f, 0});
  EnemyControllerBase& outside = scene.Enemy({6, 0});
  scene.Step(0.02);
  ForgeTwinsBlackHoleProjectile& first = scene.BlackHole(hero, {0, 0}, 1.2f);
  ForgeTwinsBlackHoleProjectile& second = scene.BlackHole(hero, {0, 0}, 2.7f);
  scene.Step(0.4);  // its opening clip, then it holds
  EXPECT_EQ(held.StatusApplier()->GetRef(EEnemyStatus::Pulled), 2);
  EXPECT_LT(held.WorldPosition().x, 1.0f + 1e-3f) << "dragged to within a unit of the centre";
  EXPECT_FALSE(outside.StatusApplier()->HasStatus(EEnemyStatus::Pulled));

  // The first lives 1.2 s: ticks at once and every 0.5 s (3 of 40 %), then its burst of 150 %; the second
  // ticks alongside.
  scene.Step(1.6);
  ASSERT_TRUE(ForgeScene::Home(first)) << "back in its pool once its burst has played";
  EXPECT_TRUE(held.StatusApplier()->HasStatus(EEnemyStatus::Pulled))
      << "the second black hole still holds it";
  EXPECT_FALSE(held.StatusApplier()->CanMove());
  EXPECT_FALSE(held.StatusApplier()->CanAttack());
  EXPECT_DOUBLE_EQ(ForgeScene::Hp(outside), 1000);

  scene.Step(1.6);
  ASSERT_TRUE(ForgeScene::Home(second));
  EXPECT_EQ(held.StatusApplier()->GetRef(EEnemyStatus::Pulled), 0);
  EXPECT_TRUE(held.StatusApplier()->CanMove());
  // Two black holes: 3 + 6 ticks of 40 and two bursts of 150.
  EXPECT_NEAR(ForgeScene::Hp(held), 1000 - 9 * 40 - 2 * 150, 1e-3);
}

TEST(ForgeTwinsTest, ThePullShotStrikesTwiceAndOpensABlackHoleOfTheRecordsAreaOrTheDefaultLife) {
  if (!testing::HasBakedAssets()) GTEST_SKIP() << "needs the baked assets (EMBERWALL_ASSETS)";
  ForgeScene scene;
  HeroBase& hero = scene.Spawn("archer", {0, -4});
  EnemyControllerBase& struck = scene.Enemy({0, 0});
  EnemyControllerBase& beside = scene.Enemy({1.5f, 0.5f});
  EnemyControllerBase& far = scene.Enemy({3, 0});
  scene.Step(0.02);
  auto* shot =
      PoolManager::Ins().Spawn<ForgeTwinsProjectile>(PoolEntry("Hero/Delivery/ForgeTwinsPullShot"), {0, -3});
  ASSERT_NE(shot, nullptr);
  shot->SetMovement(std::make_unique<ProjectileDirectedMovement>(ember::Vec2{0, -3}, ember::Vec2{0, 0}),
                    {0, -3});
  shot->Init(&hero, {});
  shot->InitBlackHole({}, 40, 150);
  shot->SetupAoeData({4, 2.5f}, 0);
  EXPECT_FLOAT_EQ(shot->PullDuration(), 3) << "no duration in the record: the shot's default life";
  shot->SetupProjectile(10, 2);
  for (int frame = 0; frame < 60 && ForgeScene::Hp(struck) == 1000; ++frame) scene.Step(1.0 / 60, 1.0 / 60);
  EXPECT_NEAR(ForgeScene::Hp(struck), 1000 - 100 - 40, 1e-3) << "the shot's hit and the burst";
  EXPECT_NEAR(ForgeScene::Hp(beside), 1000 - 40, 1e-3) << "in the burst's box";
  EXPECT_DOUBLE_EQ(ForgeScene::Hp(far), 1000) << "outside the box";

  std::vector<ForgeTwinsBlackHoleProjectile*> holes;
  scene.scene->GetComponentsInChildren(holes);
  ForgeTwinsBlackHoleProjectile* open = nullptr;
  for (ForgeTwinsBlackHoleProjectile* hole : holes) {
    if (hole->GetNode().ActiveInHierarchy()) open = hole;
  }
  ASSERT_NE(open, nullptr);
  EXPECT_FLOAT_EQ(open->AreaActive().x, 4);
  EXPECT_FLOAT_EQ(open->AreaActive().y, 2.5f);
  EXPECT_NEAR(open->WorldPosition().x, struck.CenterPosition().x, 0.3f);
  scene.Step(2.8);
  EXPECT_TRUE(open->GetNode().ActiveInHierarchy()) << "lives 3 s";
  scene.Step(1.0);
  EXPECT_FALSE(open->GetNode().ActiveInHierarchy());
}

std::vector<const OnHitModifyStatData*> Blessings(const HeroBase& hero) {
  std::vector<const OnHitModifyStatData*> found;
  for (const auto& entry : hero.StatModifier()->GetOnHitModifyStatDataList()) found.push_back(entry.get());
  return found;
}

// The twins' two blessing abilities on the tests' Legend with a full mana bar.
struct Twins {
  explicit Twins(ForgeScene& scene) : hero(scene.Spawn("sage", {0, -4})) {
    skill = &hero.GetNode().AddChild("ForgeOfFate").AddComponent<HeroAbilityForgeOfFate>();
    ult = &hero.GetNode().AddChild("DualBlessing").AddComponent<HeroAbilityDualBlessing>();
    skill->Setup(&hero);
    ult->Setup(&hero);
    ult->delayBetweenBuffs = 0;
    skill->data.leftHandAtkSpdPercent = 20;
    skill->data.rightHandAtkDmgPercent = 25;
    skill->data.hitCount = 4;
    ult->_data.rightHandAtkDmgPercent = 40;
    ult->_data.rightHandCritPercent = 15;
    ult->_data.leftHandAtkSpdPercent = 30;
    ult->_data.hitCount = 6;
    ult->_data.numberTargets = 2;
    ult->_data.numberUpgradeTargets = 3;
    hero.StatModifier()->AddMp(1000);
  }
  HeroBase& hero;
  HeroAbilityForgeOfFate* skill = nullptr;
  HeroAbilityDualBlessing* ult = nullptr;
};

TEST(ForgeTwinsTest, AloneTheSkillBlessesTheTwinsWithoutStackingAndTheUltimateWaitsForAnAlly) {
  if (!testing::HasBakedAssets()) GTEST_SKIP() << "needs the baked assets (EMBERWALL_ASSETS)";
  ForgeScene scene;
  Twins twins(scene);
  scene.Board({&twins.hero});
  scene.Step(0.02);
  EXPECT_FALSE(twins.ult->CanActivate()) << "its mana is full, but no ally stands on the board";
  // The right hand, and the left hand's after it; twice over, each hand still holds one entry.
  for (int cast = 0; cast < 2; ++cast) twins.skill->OnActivate();
  std::vector<EStatType> stats;
  for (const OnHitModifyStatData* entry : Blessings(twins.hero)) {
    stats.push_back(entry->statType);
    EXPECT_EQ(entry->maxHitCount, 4);
  }
  EXPECT_EQ(stats, (std::vector<EStatType>{EStatType::Damage, EStatType::AttackSpeed}));
}

TEST(ForgeTwinsTest, BlessingsGoToTheStrongestAlliesAndTheUpgradedRightHandAddsCriticalsBesideDamage) {
  if (!testing::HasBakedAssets()) GTEST_SKIP() << "needs the baked assets (EMBERWALL_ASSETS)";
  ForgeScene scene;
  Twins twins(scene);
  // Two Legends and three Commons beside them.
  const std::vector<HeroBase*> allies = {&scene.Spawn("sage"), &scene.Spawn("archer"), &scene.Spawn("sage"),
                                         &scene.Spawn("archer"), &scene.Spawn("archer")};
  std::vector<HeroBase*> board = {&twins.hero};
  board.insert(board.end(), allies.begin(), allies.end());
  scene.Board(board);
  scene.Step(0.02);
  for (int round = 0; round < 10; ++round) {
    const std::vector<HeroBase*> best = BestAllies(BoardAlliesOf(twins.hero), 3);
    ASSERT_EQ(best.size(), 3u);
    EXPECT_EQ(best[0]->GetTier(), HeroTier::Legend);
    EXPECT_EQ(best[1]->GetTier(), HeroTier::Legend);
    EXPECT_NE(best[0], best[1]);
    EXPECT_EQ(best[2]->GetTier(), HeroTier::Common);
  }
  EXPECT_EQ(twins.skill->GetBestAllyTarget()->GetTier(), HeroTier::Legend);

  twins.ult->_data.IsDualBlessing1 = true;  // three targets, and criticals
  ASSERT_TRUE(twins.ult->CanActivate());
  twins.ult->OnActivate();
  scene.Step(0.1);
  int legends = 0, commons = 0;
  for (HeroBase* ally : allies) {
    std::vector<EStatType> stats;
    for (const OnHitModifyStatData* entry : Blessings(*ally)) stats.push_back(entry->statType);
    if (stats.empty()) continue;
    (ally->GetTier() == HeroTier::Legend ? legends : commons) += 1;
    EXPECT_EQ(stats,
              (std::vector<EStatType>{EStatType::Damage, EStatType::CriticalChance, EStatType::AttackSpeed}))
        << "damage and criticals stand side by side, then the left hand";
  }
  EXPECT_EQ(legends, 2);
  EXPECT_EQ(commons, 1);
  EXPECT_TRUE(Blessings(twins.hero).empty()) << "never the twins themselves";
}

}  // namespace
}  // namespace emberwall
