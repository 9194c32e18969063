/*
 * Checks which heroes PlanUpgradeAllLevels picks for one upgrade press and what it would charge.
 * The fixture holds the two inputs, a cost table and the hero records, and tests fill the records
 * through Add before asking for a plan. Ids and Cost flatten the plan into strings, so one
 * comparison covers content and order together. Records stay in place between plans, so a test
 * that sets up a second group clears them first.
 */
#include "player/legion_upgrade_plan.h"

#include <gtest/gtest.h>

#include <string>

#include "config/hero_upgrade_cost_global_data_config.h"

namespace emberwall {
namespace {

GameResourcePtr Gold(int amount) { return std::make_shared<GameResource>(EResourceType::Gold, amount); }
GameResourcePtr Pieces(int amount) {
  return std::make_shared<GameResource>(EResourceType::HeroPiece, amount);
}

class LegionUpgradePlanTest : public ::testing::Test {
 protected:
  // Common and Legend heroes reach level 6: each step costs 100 gold per level and a piece.
  LegionUpgradePlanTest() {
    for (HeroTier tier : {HeroTier::Common, HeroTier::Legend}) {
      HeroUpgradeCostDataConfig row;
      row.tier = tier;
      // The table stops at the step from level 5, so a hero at level 6 has nothing left to buy,
      // and Mythic gets no row at all. A hero at level 3 pays 300 gold.
      for (int level = 1; level <= 5; ++level)
        row.dataList.emplace_back(level, GameResourceList{Gold(100 * level), Pieces(1)});
      costs.heroLevelUpgradeCostDataConfigs.push_back(row);
    }
  }

  // With pieces left at 0, a hero cannot cover the one piece that a step costs.
  void Add(const std::string& id, int level, HeroTier tier = HeroTier::Common, bool unlocked = true,
           int pieces = 0) {
    records.push_back(std::make_shared<LegionSaveData>(id, tier, level, 0, unlocked, false));
    records.back()->pieces = pieces;
  }

  std::string Ids(const LegionUpgradePlan& plan) {
    std::string ids;
    for (const auto& record : plan.heroes) ids += (ids.empty() ? "" : " ") + record->id;
    return ids;
  }

  std::string Cost(const LegionUpgradePlan& plan) {
    std::string cost;
    for (const auto& item : plan.cost)
      cost += (cost.empty() ? "" : " ") + item->StackKey() + "=" + std::to_string(item->GetAmount().ToInt());
    return cost;
  }

  HeroUpgradeCostGlobalDataConfig costs;
  LegionSaveDataList records;
};

TEST_F(LegionUpgradePlanTest, MixedLevelsRaiseTheLowestFirst) {
  Add("b", 3);
  Add("a", 5);
  Add("c", 3);
  // No cost row exists for this tier, so its level 1 must not become the lowest level that the
  // others are measured against.
  Add("dragon", 1, HeroTier::Mythic);
  LegionUpgradePlan plan = PlanUpgradeAllLevels(records, costs);
  EXPECT_TRUE(plan.mixedLevels);
  EXPECT_EQ(Ids(plan), "b c");
  // Gold from both steps merges into one entry, 300 + 300, while pieces stay separate for each
  // hero because their stack keys differ.
  EXPECT_EQ(Cost(plan), "RES:Gold=600 HERO:b=1 HERO:c=1");
}

TEST_F(LegionUpgradePlanTest, EvenLevelsRaiseEveryoneBelowTheMaximum) {
  Add("a", 4);
  Add("b", 4, HeroTier::Legend);
  LegionUpgradePlan plan = PlanUpgradeAllLevels(records, costs);
  EXPECT_FALSE(plan.mixedLevels);
  EXPECT_EQ(Ids(plan), "a b");

  records.clear();
  Add("solo", 2);
  plan = PlanUpgradeAllLevels(records, costs);
  EXPECT_FALSE(plan.mixedLevels);
  EXPECT_EQ(Ids(plan), "solo");
}

TEST_F(LegionUpgradePlanTest, HeroesAtTheMaximumCountAsADifferentLevelButAreNotRaised) {
  Add("a", 6);
  Add("b", 5);
  Add("c", 5);
  LegionUpgradePlan plan = PlanUpgradeAllLevels(records, costs);
  // b and c share level 5, so it is a at level 6 that makes the levels mixed.
  EXPECT_TRUE(plan.mixedLevels);
  EXPECT_EQ(Ids(plan), "b c");

  records.clear();
  Add("a", 6);
  Add("b", 6);
  plan = PlanUpgradeAllLevels(records, costs);
  EXPECT_TRUE(plan.heroes.empty());
  EXPECT_TRUE(plan.cost.empty());
  EXPECT_TRUE(PlanUpgradeAllLevels({}, costs).cost.empty());
}

TEST_F(LegionUpgradePlanTest, ALockedHeroWithPiecesIsRaisedAndCharged) {
  Add("owned", 5);
  Add("banked", 1, HeroTier::Common, false);
  LegionUpgradePlan plan = PlanUpgradeAllLevels(records, costs);
  EXPECT_EQ(Ids(plan), "banked");
  EXPECT_EQ(Cost(plan), "RES:Gold=100 HERO:banked=1");
}

// A hero whose own pieces fall short is left out, even at the lowest level: no gold could pay for it, and the
// press would be refused for everyone. When all are short, the price shows what each still needs.
TEST_F(LegionUpgradePlanTest, HeroesShortOfTheirOwnPiecesSitOutUnlessAllAre) {
  Add("short", 1);
  Add("b", 2, HeroTier::Common, true, 1);
  Add("banked", 2, HeroTier::Common, false, 3);
  Add("c", 3, HeroTier::Legend, true, 1);
  LegionUpgradePlan plan = PlanUpgradeAllLevels(records, costs);
  EXPECT_TRUE(plan.mixedLevels);
  // c has its piece too but stands at level 3; the lowest level among those who can pay is 2.
  EXPECT_EQ(Ids(plan), "b banked");
  EXPECT_EQ(Cost(plan), "RES:Gold=400 HERO:b=1 HERO:banked=1");

  records.clear();
  Add("short", 1);
  Add("also_short", 1);
  plan = PlanUpgradeAllLevels(records, costs);
  EXPECT_EQ(Ids(plan), "short also_short");
  EXPECT_EQ(Cost(plan), "RES:Gold=200 HERO:short=1 HERO:also_short=1");
}

}  // namespace
}  // namespace emberwall
