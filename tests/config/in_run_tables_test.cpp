/*
 * Checks the tables used during a run: spin chances, revive options, blessings and cards. The rows
 * are built in memory, and tests that draw at random create an engine first. Two tests touch state
 * that outlives them, the description colours and the hook that reports campaign progress, so each
 * puts that state into a known form itself.
 */
#include <gtest/gtest.h>

#include "config/in_game_card_global_data_config.h"
#include "config/in_game_revive_blessing_global_data_config.h"
#include "config/in_game_spin_global_data_config.h"
#include "engine/core/engine.h"
#include "foundation/extension_text.h"

namespace emberwall {
namespace {

TEST(InRunTables, LegendPityAddsChapterLossMissAndMilestoneBonuses) {
  InGameSpinGlobalDataConfig spin;
  struct Case {
    // The second and third case differ by the tenth miss alone. It adds 3.3, far more than the
    // average of 0.3 over the first nine, because the milestone bonus comes on top. The last case
    // has no losses or misses, so its 3.0 is the chapter bonus by itself.
    int chapter, lose, miss;
    float expected;
  } cases[] = {{1, 4, 25, 19.5f}, {3, 3, 9, 2.7f}, {3, 3, 10, 6.0f}, {2, 0, 0, 3.0f}};
  for (const Case& c : cases) {
    EXPECT_FLOAT_EQ(spin.GetTotalLegendChanceIncrease(c.chapter, c.lose, c.miss), c.expected)
        << c.chapter << " " << c.lose << " " << c.miss;
  }
}

TEST(InRunTables, SpinLookupsDefaultForMissingLevels) {
  ember::Engine engine;
  InGameSpinGlobalDataConfig spin;
  // No rows exist yet, so each lookup has to give its default and not fail.
  EXPECT_EQ(spin.GetRandomInGameResourceType(3), EInGameResourceType::None);
  EXPECT_EQ(spin.GetRandomTierByLevel(3, HeroTier::Legend, 50), HeroTier::Common);
  EXPECT_EQ(spin.GetSpinInGameResourceRewardDataConfig(1, HeroTier::Common), nullptr);
  SpinInGameResourceRarityProbability rarity;
  rarity.level = 1;
  // Common holds the whole weight of 10000 and Legend none, so without a bonus each draw must be
  // Common.
  rarity.rarityProbabilityValues.probabilityValues = {{HeroTier::Common, 10000, 0}, {HeroTier::Legend, 0, 0}};
  spin.spinInGameResourceRarityProbabilities.push_back(rarity);
  for (int i = 0; i < 50; ++i) EXPECT_EQ(spin.GetRandomTierByLevel(1, HeroTier::Epic, 0), HeroTier::Common);
  int legends = 0;
  // The bonus gives Legend a weight of 10000 beside Common's 10000, so about 200 of 400 draws are
  // expected. The standard deviation is 10, which puts the limits of 120 and 280 eight deviations
  // away.
  for (int i = 0; i < 400; ++i)
    legends += spin.GetRandomTierByLevel(1, HeroTier::Legend, 100) == HeroTier::Legend;
  EXPECT_GT(legends, 120) << "a bonus of 100 percent of the total makes Legend about half the draws";
  EXPECT_LT(legends, 280);
}

TEST(InRunTables, ReviveOptionsGoByIndexAndStopAtTheLimit) {
  InGameReviveBlessingGlobalDataConfig revive;
  // Added out of order, so a lookup that used the position in the list would return option 2 for
  // index 0.
  for (int index : {2, 0, 1})
    revive.reviveBlessingOptions.push_back(ReviveOption{index, EResourceType::Gem, index * 10});
  ASSERT_TRUE(revive.TryGetReviveOption(0).has_value());
  EXPECT_EQ(revive.TryGetReviveOption(0)->index, 0);
  EXPECT_EQ(revive.TryGetReviveOption(2)->index, 2);
  EXPECT_FALSE(revive.TryGetReviveOption(3).has_value());
  EXPECT_FALSE(revive.TryGetReviveOption(-1).has_value());
  // Position 0 holds the option with index 2. Without it the ordered list has two entries, and
  // asking for 2 runs past its end.
  revive.reviveBlessingOptions[0].reset();
  EXPECT_FALSE(revive.TryGetReviveOption(2).has_value()) << "a null entry shortens the ordered list";
}

TEST(InRunTables, RandomGroupsNeverIncludeHealing) {
  ember::Engine engine;
  InGameReviveBlessingGlobalDataConfig revive;
  // All four groups are default rows, so the healing group is told apart by its place at the
  // front.
  revive.reviveBlessingConfigGroups.resize(4);
  for (int i = 0; i < 30; ++i) {
    auto groups = revive.GetRandomExceptHealing(2);
    // Stops the test on a wrong size, because the next check reads groups[1].
    ASSERT_EQ(groups.size(), 2u);
    EXPECT_NE(groups[0], groups[1]);
    for (const auto* group : groups) EXPECT_NE(group, &revive.reviveBlessingConfigGroups[0]);
  }
}

TEST(InRunTables, BlessingTextsColourTheValueWithItsSigns) {
  // The colours are shared by the whole process. Setting them here keeps the expected tags
  // independent of what ran before.
  SetDescriptionColors({});  // the default buff and not-enough colours
  FloatValueBlessingParams one;
  one.value = 30;
  // The plus and percent signs next to the placeholder move inside the colour tag with the number.
  // In the next text the letter "s" stays outside, and 5 is printed without decimals.
  EXPECT_EQ(one.FormatDescription("Wall heals +{0}% now"), "Wall heals <color=#8FD14F>+30%</color> now");
  MultipleFloatValueBlessingParams many;
  many.values = {5, 2.5f};
  EXPECT_EQ(many.FormatDescription("{0}s, {1}%"), "<color=#8FD14F>5</color>s, <color=#8FD14F>2.5%</color>");
  RewardsBlessingParams rewards;
  rewards.rewards.emplace_back(EInGameResourceType::Coin, BigNumber(50));
  EXPECT_EQ(rewards.FormatDescription("Gain {0}"), "Gain <color=#8FD14F>50 <sprite=7></color>");
  InGameReviveBlessingDataConfig blessing;
  blessing.id = 12;
  EXPECT_EQ(blessing.DescriptionKey(), "12");
}

TEST(InRunTables, CardsByIdsKeepTheIdOrderAndSkipUnknownOnes) {
  InGameCardGlobalDataConfig cards;
  for (auto [id, tier] : {std::pair{"a", HeroTier::Rare}, {"b", HeroTier::Rare}, {"c", HeroTier::Epic}}) {
    InGameCardDataConfig card;
    card.id = id;
    card.cardTier = tier;
    cards.inGameCardDataConfigs.push_back(card);
  }
  auto picked = cards.GetCardDataConfigsByIds({"c", "zz", "a"});
  ASSERT_EQ(picked.size(), 2u);
  EXPECT_EQ(picked[0]->id, "c");
  EXPECT_EQ(picked[1]->id, "a");
  // The card passed in is left out of its own tier. Asking for 99 returns what there is, here just
  // "b", and doesn't fail.
  auto same = cards.GetAllCardsDataConfigsSameTierExcept(cards.inGameCardDataConfigs[0], 99);
  ASSERT_EQ(same.size(), 1u);
  EXPECT_EQ(same[0]->id, "b");
  EXPECT_EQ(cards.GetTierById("zz", HeroTier::Mythic), HeroTier::Mythic);

  cards.baseCard = {"a"};
  auto condition = std::make_shared<ReachChapterUnlockCardConditionDataConfig>();
  condition->chapterId = 2;
  condition->subChapterId = 1;
  // Card "c" waits for chapter 2, sub-chapter 1, and "a" is a base card. Card "b" is in neither
  // list, so the count can reach 2 but not 3.
  cards.cardUnlockConditionDataConfigs.push_back({condition, {"c"}});
  EXPECT_EQ(cards.GetAvailableCards().size(), 1u) << "nothing is reached before the campaign says so";
  ReachChapterUnlockCardConditionDataConfig::HasReachChapter() = [](int chapter, int sub) {
    return chapter < 2 || (chapter == 2 && sub <= 1);
  };
  EXPECT_EQ(cards.GetAvailableCards().size(), 2u);
  // The hook is shared, so it is cleared for later tests. The checks made while it is set are
  // EXPECT and not ASSERT, so a failed one still gets here.
  ReachChapterUnlockCardConditionDataConfig::HasReachChapter() = nullptr;
}

}  // namespace
}  // namespace emberwall
