/*
 * Checks the conditions that unlock shop offers against a hand-filled set of player facts.
 * Conditions read the player through the OfferUnlockFacts interface, so a test sets fields on
 * Player and asks again; the rescue condition can also be asked with a chapter-lost signal.
 */
#include <gtest/gtest.h>

#include "config/iap_offer_unlock_data_config.h"
#include "foundation/game_events.h"

namespace emberwall {
namespace {

// Losses and completion are reported for chapter 2-1 alone; any other chapter reads as never lost
// and never completed.
struct Player final : OfferUnlockFacts {
  std::vector<HeroRecord> heroes;
  bool completed = false;
  int losses = 0;
  std::vector<HeroRecord> Heroes() const override { return heroes; }
  bool HasCampaign() const override { return true; }
  bool IsChapterCompleted(int chapter, int sub) const override {
    return completed && chapter == 2 && sub == 1;
  }
  int LoseCount(int chapter, int sub) const override { return chapter == 2 && sub == 1 ? losses : 0; }
  int DailyKeyGachaSpent() const override { return 0; }
  int DailyHeroLevelUpgradeCount() const override { return 0; }
  bool IsCompletedGamePlayTutorial() const override { return false; }
  bool IsCompletedGamePlayTutorial2() const override { return true; }
  int PlayerLevel() const override { return 7; }
};

TEST(OfferConditions, HeroLevelsTotalCountsLevelsGained) {
  Player player;
  // Each hero starts at level 1, so the levels gained are 0 + 4 + 9 = 13, not the sum of 16.
  player.heroes = {{1, 0}, {5, 0}, {10, 1}};
  IAPOfferTotalHeroLevelConditionDataConfig total;
  total.requiredTotalLevel = 13;
  EXPECT_TRUE(total.IsSatisfied(&player));
  total.requiredTotalLevel = 14;
  EXPECT_FALSE(total.IsSatisfied(&player));
  EXPECT_EQ(total.GetDescription(), "Upgrade hero levels 14 times");
  EXPECT_TRUE(IAPOfferFirstHeroStarUpgradeConditionDataConfig().IsSatisfied(&player));
  EXPECT_FALSE(total.IsSatisfied(nullptr));  // no save: never unlocked
}

TEST(OfferConditions, RescueIgnoresTheWaveAndEndsOnceWon) {
  Player player;
  IAPOfferChapterRescueConditionDataConfig rescue;
  rescue.chapterId = 2;
  EXPECT_FALSE(rescue.IsSatisfied(&player));
  player.losses = 3;
  // The same losses satisfy a signal for 2-1 but not one for 2-2, and completing 2-1 then
  // outweighs them.
  EXPECT_TRUE(rescue.IsSatisfied(CampaignChapterLostSignal(2, 1, 17), &player));
  EXPECT_FALSE(rescue.IsSatisfied(CampaignChapterLostSignal(2, 2, 17), &player));
  player.completed = true;
  EXPECT_FALSE(rescue.IsSatisfied(CampaignChapterLostSignal(2, 1, 4), &player));
  // This is not the plain chapterId: it answers 4 where the description prints 2-1.
  EXPECT_EQ(rescue.GetChapter(), 4);
  EXPECT_EQ(rescue.GetDescription(), "Lose chapter 2-1");
}

TEST(OfferConditions, AnOfferWithoutAConditionIsUnlocked) {
  Player player;
  IAPOfferUnlockDataConfig offer;
  EXPECT_TRUE(offer.IsSatisfied(&player));
  EXPECT_TRUE(offer.AutoShowPopup());
  EXPECT_FALSE(offer.HasDurationLimit());
  auto level = std::make_shared<IAPOfferUserLevelConditionDataConfig>();
  // One above the level 7 that Player reports, so the condition now locks the offer.
  level->requiredLevel = 8;
  offer.condition = level;
  EXPECT_FALSE(offer.IsSatisfied(&player));
}

}  // namespace
}  // namespace emberwall
