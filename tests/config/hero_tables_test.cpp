/*
 * Checks the hero tables: stat lookups by id and tier, attack growth, upgrade prices and refunds,
 * and the info lines read from sheets. Tests that need real rows load the "small" fixture through
 * the loader and keep a reference into it, so the fixture object has to outlive that reference.
 * The attack and info tests build their rows in memory.
 */
#include <gtest/gtest.h>

#include "config/hero_basic_stat_global_data_config.h"
#include "config/hero_level_info_global_data_config.h"
#include "config/hero_upgrade_cost_global_data_config.h"
#include "config/table_fixture.h"

namespace emberwall {
namespace {

TEST(HeroTables, IdLookupsTakeTheLastDuplicateWhileTierListsKeepEveryRow) {
  testing::TableFixture tables("small");
  const HeroBasicStatGlobalDataConfig& heroes = *tables.Loader().HeroStatConfig();
  // The name marks the later of two rows with the same id. The lookup by id keeps that one, while
  // the tier list below counts both.
  EXPECT_EQ(heroes.GetBasicStatById("ember_knight")->name, "Ember Knight (later)");
  EXPECT_EQ(heroes.GetAllHeroStatDataConfigWithTier(HeroTier::Common).size(), 3u);
  EXPECT_EQ(heroes.GetBasicStatById(""), nullptr);
  // An unknown id answers Common, so a caller can't tell it from a real Common hero by the tier
  // alone.
  EXPECT_EQ(heroes.GetHeroTierById("nobody"), HeroTier::Common);
  EXPECT_EQ(heroes.GetHeroIdsByTiers({HeroTier::Mythic, HeroTier::Epic, HeroTier::Common}).front(),
            "storm_queen");
  EXPECT_EQ(heroes.GetSellAmountByTier(HeroTier::Common), BigNumber(5)) << "the tier's first hero";
  EXPECT_EQ(heroes.GetSellResourceByTier(HeroTier::Rare).GetResourceType(), EInGameResourceType::None);
  EXPECT_EQ(heroes.GetHeroNotOwnedDataConfigs({}).size(), 1u);
  // Owning storm_queen empties the list that held one entry, so she was that entry. The other
  // heroes of the fixture aren't offered even when nothing is owned.
  EXPECT_TRUE(heroes.GetHeroNotOwnedDataConfigs({"storm_queen"}).empty());
  EXPECT_EQ(*heroes.GetHeroRecipeIds("storm_queen"), std::vector<std::string>{"frost_archer"});
  EXPECT_TRUE(heroes.GetHeroRecipeRequirement("storm_queen")->IsMixed());
  EXPECT_EQ(heroes.GetRandomHeroIdByTier(HeroTier::Legend), "");
}

TEST(HeroTables, AttackGrowsByLevelFromLevelOne) {
  HeroBasicStatDataConfig row;
  row.atk = BigNumber(50);
  // The scale is a percentage of the base attack per level above the first: level 11 is ten steps
  // of 10 percent, so 50 + 10 * 5 = 100. Growth is linear, so the next bonus is 5 at level 7 as at
  // other levels.
  row.atkScale = 10;
  EXPECT_EQ(HeroBasicStatGlobalDataConfig::GetAtkLevelUpByConfig(&row, 1), BigNumber(50));
  EXPECT_EQ(HeroBasicStatGlobalDataConfig::GetAtkLevelUpByConfig(&row, 11), BigNumber(100));
  EXPECT_EQ(HeroBasicStatGlobalDataConfig::GetNextAtkLevelUpBonusByConfig(&row, 7), BigNumber(5));
  EXPECT_EQ(HeroBasicStatGlobalDataConfig::GetAtkLevelUpByConfig(nullptr, 3), BigNumber(0));
}

TEST(HeroTables, CostsBindToTheHeroAndRefundsSumTheStepsBelow) {
  testing::TableFixture tables("small");
  const HeroUpgradeCostGlobalDataConfig& costs = *tables.Loader().HeroUpgradeCostConfig();
  EXPECT_EQ(costs.GetHeroMaxLevel(HeroTier::Common), 4);
  EXPECT_EQ(costs.GetHeroMaxStar(HeroTier::Common), 2);
  // The check by hero id uses the ladder of the hero's tier, here the Common one that ends at
  // level 4.
  EXPECT_TRUE(costs.IsHeroMaxLevel("frost_archer", 4));
  EXPECT_FALSE(costs.IsHeroMaxLevel("frost_archer", 3));

  GameResourceList price = costs.GetHeroUpgradeResourcesByLevel("frost_archer", 2);
  ASSERT_EQ(price.size(), 2u);
  // The table stores a general hero piece. Asking by hero id turns it into a piece of that hero,
  // and asking by tier shows the stored form.
  EXPECT_EQ(price[1]->StackKey(), "HERO:frost_archer");
  EXPECT_EQ(costs.GetHeroUpgradeResourcesByLevel(HeroTier::Common, 2)[1]->StackKey(), "RES:HeroPiece")
      << "the stored list is never changed";
  EXPECT_EQ(costs.GetHeroUpgradeResourcesByLevel("frost_archer", 3)[1]->StackKey(), "ESSENCE:Ice");
  EXPECT_EQ(costs.GetHeroUpgradeResourcesByLevel("ember_knight", 3)[1]->StackKey(), "ESSENCE:Dark")
      << "the hero's element decides its essence";

  // Level 1 has no steps below it, so nothing is paid back.
  EXPECT_TRUE(costs.GetHeroLevelRefundResources(HeroTier::Common, 1).empty());
  GameResourceList refund = costs.GetHeroLevelRefundResources(HeroTier::Common, 3);
  ASSERT_EQ(refund.size(), 2u);
  // A hero at level 3 has paid for steps 1 and 2. Step 1 costs 100, as read below, so step 2 adds
  // 200. Amounts of one kind are merged, which keeps the list at two entries.
  EXPECT_EQ(refund[0]->GetAmount(), BigNumber(300));
  EXPECT_EQ(refund[1]->GetAmount(), BigNumber(6));
  // Read after the refund on purpose: had the sum been added up inside the stored price, this
  // would no longer be 100.
  EXPECT_EQ(costs.GetHeroUpgradeResourcesByLevel(HeroTier::Common, 1)[0]->GetAmount(), BigNumber(100));

  GameResourcePtr unlock = costs.GetHeroUnlockResourceById("frost_archer");
  ASSERT_NE(unlock, nullptr);
  EXPECT_EQ(unlock->StackKey(), "HERO:frost_archer");
  EXPECT_EQ(costs.GetHeroUnlockResourceById("storm_queen"), nullptr) << "no Mythic unlock row";
}

TEST(HeroTables, InfoLinesComeFromSheetLinesAndCountByStar) {
  // Without a RequestValue column the Level column supplies the value; when both are present,
  // RequestValue wins.
  HeroLevelInfoData level("h", {{"Level", "5"}, {"Key", "k"}});
  EXPECT_EQ(level.requestValue, 5);
  HeroLevelInfoData request("h", {{"Level", "5"}, {"RequestValue", "7"}, {"Key", "k"}});
  EXPECT_EQ(request.requestValue, 7);
  // A number that can't be parsed throws and isn't read as 0.
  EXPECT_THROW(HeroLevelInfoData("h", {{"Level", "five"}}), std::invalid_argument);

  HeroLevelInfoGlobalDataConfig info;
  HeroStarInfoDataConfig star("h");
  // The stars are out of order and the line for star 2 has no ability. Both blast lines count in
  // total, but up to star 2 only the line for star 1 does.
  star.starInfoDataList = {HeroStarInfoData("h", {{"RequestValue", "1"}, {"KeyAbility", "blast"}}),
                           HeroStarInfoData("h", {{"RequestValue", "3"}, {"KeyAbility", "blast"}}),
                           HeroStarInfoData("h", {{"RequestValue", "2"}})};
  info.heroStarInfoDataConfigs.push_back(star);
  EXPECT_EQ(info.GetCountUpgradeSkillHero("h", "blast"), 2);
  EXPECT_EQ(info.GetCountUpgradeSkillHeroByStar("h", "blast", 2), 1);
  EXPECT_EQ(info.GetCountUpgradeSkillHero("nobody", "blast"), 0);
}

}  // namespace
}  // namespace emberwall
