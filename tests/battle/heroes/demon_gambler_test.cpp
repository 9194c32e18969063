// Demon Gambler against his numbers: a tricky hit pays coins from its lower bound up to, not including, its
// upper one, and a later row replaces the bounds while the chances add; the dice bomb lands on its bounces'
// count of enemies in turn, its blast box grown by each hop after the first; the dice count the first die's
// face times the multiplier in hits, yet show the face that was rolled, and go home.
#include "battle/heroes/cast/demon_gambler.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "battle/enemies/enemy_controller_base.h"
#include "battle/enemies/enemy_stat_modifier.h"
#include "battle/heroes/abilities/ability_record.h"
#include "battle/heroes/hero_fixture.h"
#include "engine/data/templates.h"
#include "presentation/pools/pool_manager.h"

namespace emberwall {
namespace {

using testing::HeroField;

using GamblerScene = testing::BakedField;

TEST(DemonGamblerTest, ATrickyHitPaysFromItsLowerBoundBelowItsUpperAndALaterRowReplacesTheBounds) {
  HeroField field;  // the game's one random generator
  DemonGamblerNormalAttackData record;
  record.chanceActive = 20;
  record.minGoldBonus = 3;
  record.maxGoldBonus = 6;
  std::set<int> paid;
  for (int draw = 0; draw < 300; ++draw) paid.insert(TrickyDelivery::RollCoins(record));
  EXPECT_EQ(paid, (std::set<int>{3, 4, 5}));
  DemonGamblerNormalAttackData row;
  row.chanceActive = 5;
  row.minGoldBonus = 4;
  row.maxGoldBonus = 4;
  ASSERT_TRUE(FoldUpgrade(record, row));
  EXPECT_FLOAT_EQ(record.chanceActive, 25);
  EXPECT_EQ(record.minGoldBonus, 4);
  EXPECT_EQ(record.maxGoldBonus, 4);
  EXPECT_EQ(TrickyDelivery::RollCoins(record), 4) << "equal bounds pay the lower";
}

TEST(DemonGamblerTest, TheDiceBombLandsOnItsBouncesOfEnemiesInTurnAndItsBlastGrowsWithEachHop) {
  if (!testing::HasBakedAssets()) GTEST_SKIP() << "needs the baked assets (EMBERWALL_ASSETS)";
  GamblerScene scene;
  HeroBase& hero = scene.Spawn("archer", {0, -4});
  std::vector<EnemyControllerBase*> line = {&scene.Enemy({0, 0}), &scene.Enemy({2, 0}),
                                            &scene.Enemy({3.5f, 0}), &scene.Enemy({6.5f, 0})};
  scene.Step(0.02);
  DiceBombData record;
  record.damagePercent = 100;
  record.maxBounce = 3;
  record.aoe = {3, 2};
  record.aoeIncrease = {0.5f, 0.25f};
  record.hasExplode = true;
  auto* bomb = PoolManager::Ins().Spawn<DiceBombDelivery>(PoolEntry("Hero/Delivery/DiceBomb"), {0, -3});
  ASSERT_NE(bomb, nullptr);
  bomb->Setup(&hero, {}, record, line[0], 2, 0.3f, 2.5f);
  scene.Step(1.2, 1.0 / 60);
  EXPECT_EQ(bomb->JumpCount(), 0) << "home, its count cleared";
  EXPECT_FALSE(bomb->GetNode().ActiveSelf()) << "back in its pool once its blast has played";
  // Each of the three it hopped to takes its hit; the last, and the one beside it inside the grown 4 x 2.5
  // box, the blast too.
  EXPECT_NEAR(GamblerScene::Hp(*line[0]), 900, 1e-3);
  EXPECT_NEAR(GamblerScene::Hp(*line[1]), 800, 1e-3) << "its hit, then the blast from the enemy beside it";
  EXPECT_NEAR(GamblerScene::Hp(*line[2]), 800, 1e-3);
  EXPECT_DOUBLE_EQ(GamblerScene::Hp(*line[3]), 1000) << "three bounces only, and out of the blast";
}

TEST(DemonGamblerTest, TheDiceCountTheirHitsByTheMultiplierShowTheFaceRolledAndGoHome) {
  if (!testing::HasBakedAssets()) GTEST_SKIP() << "needs the baked assets (EMBERWALL_ASSETS)";
  GamblerScene scene;
  HeroBase& hero = scene.Spawn("archer", {0, -4});
  auto& dice = hero.GetNode().AddChild("MagicalDices").AddComponent<HeroAbilityMagicalDices>();
  dice.Setup(&hero);
  dice.data.onHitMultiplier = 50;
  for (int roll = 0; roll < 60; ++roll) {
    const DiceRoll rolled = dice.RollDices();
    EXPECT_EQ(rolled.hitCount, static_cast<int>(rolled.firstFace * 1.5f)) << "a 3 counts 4 hits";
  }

  MagicalDicesData record;
  record.onHitMultiplier = 50;
  for (int face = 1; face <= 6; ++face) {
    record.dice1.push_back("hero/demon_gambler/die1_" + std::to_string(face));
    record.dice2.push_back("hero/demon_gambler/die2_" + std::to_string(face));
  }
  auto* shown =
      PoolManager::Ins().Spawn<MagicalDicesDelivery>(PoolEntry("Hero/Delivery/MagicalDices"), {0, -3});
  ASSERT_NE(shown, nullptr);
  shown->Init(&hero, {});
  shown->Setup(record, DiceRoll{5, 7, 2});  // a 5 counts 7 hits, more than a die has faces
  scene.Step(0.9);
  EXPECT_FALSE(shown->IsShaking());
  EXPECT_EQ(shown->Face1(), "hero/demon_gambler/die1_5");
  EXPECT_EQ(shown->Face2(), "hero/demon_gambler/die2_2");
  scene.Step(1.0);
  EXPECT_FALSE(shown->GetNode().ActiveSelf()) << "the dice finish and go home";
}

}  // namespace
}  // namespace emberwall
