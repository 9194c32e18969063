/*
 * Builds boss raid, blood path, shop and bundle tables in memory and checks what their lookups
 * answer for present, missing and out-of-range rows. No table file is read, so a field that a test
 * leaves alone keeps its default, and some expectations rest on that. Lookups returning pointers
 * are compared with addresses inside the table's own vectors, so the table must not change between
 * lookup and comparison.
 */
#include <gtest/gtest.h>

#include "config/blood_path_global_data_config.h"
#include "config/boss_raid_global_data_config.h"
#include "config/iap_bundle_data_config.h"
#include "config/shop_global_data_config.h"
#include "foundation/extension_text.h"

namespace emberwall {
namespace {

BossRaidGlobalDataConfig RaidWithStages(std::initializer_list<int> stages) {
  BossRaidGlobalDataConfig raid;
  for (int stage : stages) raid.bossRaidDifficultyRewardDataConfigs.push_back({stage, {}});
  return raid;
}

TEST(ModeTables, RaidStagesAreFoundByNumberThenByPosition) {
  // No row is numbered 0, so 0 falls back to position 0. Stage 3 must match by number, as there is
  // no position 3, and 4 fails both ways.
  BossRaidGlobalDataConfig numbered = RaidWithStages({1, 2, 3});
  EXPECT_EQ(numbered.GetRewardDataConfig(0), &numbered.bossRaidDifficultyRewardDataConfigs[0]);
  EXPECT_EQ(numbered.GetRewardDataConfig(3), &numbered.bossRaidDifficultyRewardDataConfigs[2]);
  EXPECT_EQ(numbered.GetRewardDataConfig(4), nullptr);
  EXPECT_EQ(numbered.GetNextRewardDataConfig(3), nullptr);
  // Looking up 0 gives row 0, yet nothing comes before stage 1, so the previous row is not simply
  // a lookup of stage - 1.
  EXPECT_EQ(numbered.GetPrevRewardDataConfig(1), nullptr);
  EXPECT_EQ(numbered.GetNextRewardDataConfig(1), &numbered.bossRaidDifficultyRewardDataConfigs[1]);

  BossRaidGlobalDataConfig unnumbered = RaidWithStages({0, 0, 0});
  EXPECT_EQ(unnumbered.GetRewardDataConfig(2), &unnumbered.bossRaidDifficultyRewardDataConfigs[2]);
  // A row whose stage is 0 counts as unnumbered and takes the position passed in as its number.
  EXPECT_EQ(BossRaidGlobalDataConfig::StageNumber(unnumbered.bossRaidDifficultyRewardDataConfigs[2], 2), 2);
  EXPECT_EQ(BossRaidGlobalDataConfig::StageNumber(unnumbered.bossRaidDifficultyRewardDataConfigs[0], 0), 0);
  EXPECT_EQ(unnumbered.bossRaidDifficultyRewardDataConfigs[2].stage, 0) << "lookups never write into a row";
}

TEST(ModeTables, DamageRewardsAreReachedBetweenTheOldAndNewShare) {
  // The rows are unsorted: after 0 comes 25, the nearest share above, not 50, the first row. A
  // reached range excludes its lower bound and includes its upper one, so 20 to 50 gives 50 and
  // 25.
  BossRaidDifficultyRewardDataConfig stage{1, {{50, {}}, {25, {}}, {75, {}}}};
  EXPECT_EQ(stage.GetNextRewardDataConfig(50)->hpPercent, 75);
  EXPECT_EQ(stage.GetNextRewardDataConfig(75), nullptr);
  EXPECT_EQ(stage.GetNextRewardDataConfig(0)->hpPercent, 25);
  auto reached = stage.GetReachedRewardDataConfigs(20, 50);
  ASSERT_EQ(reached.size(), 2u);
  EXPECT_EQ(reached[0]->hpPercent, 50) << "row order";
  EXPECT_TRUE(stage.GetReachedRewardDataConfigs(50, 50).empty());
}

TEST(ModeTables, HealthBarColoursCycleFromTheTopLayer) {
  BossRaidGlobalDataConfig raid;
  EXPECT_EQ(raid.GetColorStage(1).r, 1.0f) << "white without colours";
  raid.healthBarDistributionCount = 4;
  raid.healthBarColors = {ember::Color{1, 0, 0, 1}, ember::Color{0, 1, 0, 1}};
  // With 4 layers and two colours the answers follow (4 - stage) % 2, the stage first held to
  // 1..4: 3 gives 1, green; 0 counts as 1 and gives 3 % 2 = 1, green; 9 counts as 4 and gives 0,
  // red.
  for (int stage : {1, 3, 0, -5}) EXPECT_EQ(raid.GetColorStage(stage).g, 1.0f) << stage;
  for (int stage : {2, 4, 9}) EXPECT_EQ(raid.GetColorStage(stage).r, 1.0f) << stage;
  EXPECT_EQ(raid.GetBossId(0), std::nullopt);
  EXPECT_EQ(raid.enemyBasicStat.GetInteruptionValue(EAbilityKind::Skill), 0);
}

TEST(ModeTables, BloodPathAnswersItsRowsAndZeroForMissingOnes) {
  SetDescriptionColors({});  // the default buff and not-enough colours
  BloodPathGlobalDataConfig blood;
  BloodPathChapterDataConfig chapter;
  chapter.id = 1;
  BloodPathSubChapterDataConfig sub;
  sub.id = 2;
  sub.debuffCount = 2;
  sub.firstRewards = GameResourceList{std::make_shared<GameResource>(EResourceType::BloodStone, 5)};
  chapter.subChapters.push_back(sub);
  blood.bloodPathChapterDataConfigs.push_back(chapter);
  // 130 is the default of a new sub-chapter, as this test never sets a multiplier.
  EXPECT_EQ(blood.GetHpMultiplier(1, 2), 130);
  EXPECT_EQ(blood.GetHpMultiplier(1, 3), 0);
  EXPECT_EQ(blood.GetDebuffCount(9, 9), 0);
  EXPECT_EQ(blood.GetBloodPathSubChapterRewards(1, 2, true).size(), 1u);
  EXPECT_EQ(blood.GetBloodPathSubChapterRewards(1, 2, false).size(), 1u);
  EXPECT_TRUE(blood.GetBloodPathSubChapterRewards(2, 2, true).empty());

  IntValueBloodPathDebuffParams debuff;
  debuff.value = 20;
  EXPECT_EQ(debuff.FormatDescription("Prices rise {0}%"), "Prices rise 20%");
  FloatValueBossRaidBuffParams buff;
  buff.value = 12.5f;
  // The colour span takes in the sign and the percent around the placeholder, not just the number.
  EXPECT_EQ(buff.FormatDescription("+{0}% attack"), "<color=#FF5D6C>+12.5%</color> attack");
}

TEST(ModeTables, ShopPricesRefreshesAndMembershipBonus) {
  SetDescriptionColors({});  // the default buff and not-enough colours
  ShopGlobalDataConfig shop;
  shop.heroPiecePrices = {{HeroTier::Rare, BigNumber(40)}};
  EXPECT_EQ(shop.GetHeroCardPiecePrice(HeroTier::Rare), BigNumber(40));
  EXPECT_EQ(shop.GetHeroCardPiecePrice(HeroTier::Epic), BigNumber(0));
  // This setting overrides the type inside the requirement below: Gold 30 comes back as Gem 30.
  shop.refreshDailyGiftResourceType = EShopRefreshResourceType::Gem;
  shop.refreshDailyGiftResourceRequirement = std::make_shared<GameResource>(EResourceType::Gold, 30);
  GameResourcePtr refresh = shop.GetRefreshDailyGiftResourceRequirement();
  EXPECT_TRUE(refresh->IsType(EResourceType::Gem));
  EXPECT_EQ(refresh->GetAmount(), BigNumber(30));
  EXPECT_EQ(shop.GetRefreshDailyItemResourceRequirement()->GetAmount(), BigNumber(0));
  EXPECT_THROW(shop.GetMaxTimeRefreshByAds(EAdsPurchaseId::DailyGift), std::out_of_range);

  Vip30DaysDataConfig vip;
  vip.bundleGameResources.push_back(
      std::make_shared<BundleGameResource>(EBundleResourceType::EnergyCapping, 20));
  EXPECT_EQ(vip.GetEnergyBonus(EBundleResourceType::EnergyCapping), 20);
  EXPECT_EQ(vip.GetEnergyBonus(EBundleResourceType::EnergyRestore), 0);
  vip.iapPrice = 4.99f;
  EXPECT_EQ(vip.GetPriceString(), "<color=#8FD14F>$</color> 4.99");

  BundleDataConfig bundle;
  bundle.assetName = "bundle_starter";
  EXPECT_EQ(bundle.PurchaseId(), "bundle_starter");
  EXPECT_FALSE(bundle.HasPurchaseLimit());
  // 0 counts as a limit, unlike the untouched default.
  bundle.purchaseLimit = 0;
  EXPECT_TRUE(bundle.HasPurchaseLimit());
}

}  // namespace
}  // namespace emberwall
