/*
 * Checks the run's card pool, the offers drawn from it, the list of picked cards and the refresh
 * stages. SetupCardAvailable builds the pool, and the draw methods filter it by tier and validity.
 * ActivateCard fills the list of held cards, which can in turn make a pooled card invalid.
 */
#include "battle/run/in_game_card_manager.h"

#include <gtest/gtest.h>

#include <set>

#include "battle/run/in_game_card_effects.h"
#include "run_fixture.h"

namespace emberwall {
namespace {

std::vector<std::string> Ids(const InGameCardManager::CardList& cards) {
  std::vector<std::string> ids;
  for (const auto* card : cards) ids.push_back(card->id);
  return ids;
}

// The campaign has reached chapter 1, sub-chapter 1.
struct CardTest : ::testing::Test {
  // HasReachChapter is a shared hook. The run member is built before this body runs, so RunFixture
  // has already saved the old hook and can put it back on destruction. Pairs compare the chapter
  // first: (1, 1) is reached, (1, 2) is not.
  CardTest() {
    ReachChapterUnlockCardConditionDataConfig::HasReachChapter() = [](int chapter, int sub) {
      return std::pair(chapter, sub) <= std::pair(1, 1);
    };
  }
  // The effect is constructed as LuckySoul for whichever row is asked, so picks differ in id but
  // share a kind. The id must be in the table, as the lookup result is dereferenced.
  std::shared_ptr<InGameCardEffect> Effect(const std::string& id) {
    auto effect = std::make_shared<InGameCardEffect>(EInGameCardType::LuckySoul);
    effect->Setup(*GlobalDataConfigLoader::Ins().InGameCardConfig()->GetCardDataConfigById(id));
    return effect;
  }
  testing::RunFixture run;
  InGameCardManager& cards = InGameCardManager::Ins();
};

TEST_F(CardTest, AvailableCardsAreTheBaseCardsThenTheReachedUnlocksEachOnce) {
  cards.SetupCardAvailable();
  EXPECT_EQ(Ids(cards.AvailableCards()),
            (std::vector<std::string>{"c1", "c2", "c3", "gift", "r1", "l1", "unlocked"}));
}

TEST_F(CardTest, OffersDrawDistinctValidCardsOfTheRolledTier) {
  cards.SetupCardAvailable();
  EXPECT_EQ(Ids(cards.GetRandomCardsByTier(HeroTier::Common, 4)),
            (std::vector<std::string>{"c1", "c2", "c3", "gift"}))
      << "with no more candidates than asked, all of them in availability order";
  EXPECT_EQ(Ids(cards.GetRandomCardsByTier(HeroTier::Legend, 3)), (std::vector<std::string>{"l1"}));
  EXPECT_TRUE(cards.GetRandomCardsByTier(HeroTier::Mythic, 3).empty());
  EXPECT_TRUE(cards.GetRandomCardsByTier(HeroTier::Common, 0).empty());

  std::set<std::string> seen;
  // With even draws a given card is left out of a pair half the time, so the chance that 60 pairs
  // in a row miss it is 1 in 2^60.
  for (int i = 0; i < 60; ++i) {
    auto offer = Ids(cards.GetRandomCardsByTier(HeroTier::Common, 2));
    ASSERT_EQ(offer.size(), 2u);
    EXPECT_NE(offer[0], offer[1]);
    seen.insert(offer.begin(), offer.end());
  }
  EXPECT_EQ(seen.size(), 4u);

  // A held MoreGift makes its row's stored effect invalid: it is no longer offered.
  cards.ActivateCard(InGameCardEffectFactory::Create(EInGameCardType::MoreGift));
  EXPECT_EQ(Ids(cards.GetRandomCardsByTier(HeroTier::Common, 4)),
            (std::vector<std::string>{"c1", "c2", "c3"}));
  EXPECT_EQ(Ids(cards.GetRandomCardsByTierTutorial(HeroTier::Common, 4, {"c2"})),
            (std::vector<std::string>{"c1", "c3"}));
  // The null entry is skipped, and c1 gives the tier and is then left out itself. The gift card is
  // still invalid, so c2 and c3 remain.
  EXPECT_EQ(Ids(cards.GetRandomCardSameTierExcept({nullptr, cards.AvailableCards()[0]}, 3)),
            (std::vector<std::string>{"c2", "c3"}));
  EXPECT_TRUE(cards.GetRandomCardSameTierExcept({}, 3).empty());
}

TEST_F(CardTest, PicksStackByIdAndListTheHighestTierFirstTheLatestFirstWithinATier) {
  cards.ActivateCard(Effect("r1"));
  cards.ActivateCard(Effect("l1"));
  cards.ActivateCard(Effect("unlocked"));
  // The second r1 raises the Amount of the entry already there and does not move it up, so r1
  // stays last although it is the latest pick.
  cards.ActivateCard(Effect("r1"));
  const auto& active = cards.GetAllCardEffect();
  ASSERT_EQ(active.size(), 3u);
  EXPECT_EQ(active[0]->Id(), "l1");
  EXPECT_EQ(active[1]->Id(), "unlocked");
  EXPECT_EQ(active[2]->Id(), "r1");
  EXPECT_EQ(active[2]->Amount(), 2);
  EXPECT_TRUE(cards.HasCardType(EInGameCardType::LuckySoul));
  EXPECT_FLOAT_EQ(cards.GetCardValueByCardType(EInGameCardType::LuckySoul), 3) << "stacks do not multiply";
  EXPECT_EQ(cards.GetCardValueByCardType(EInGameCardType::None), 0);

  auto instant = Effect("c1");
  instant->effectType = EInGameCardEffectType::Instant;
  cards.ActivateCard(instant);
  cards.ActivateCard(nullptr);
  EXPECT_EQ(cards.GetAllCardEffect().size(), 3u) << "an Instant card never enters the list";
}

TEST_F(CardTest, RefreshesGoFreeThenByAdThenNone) {
  cards.SetupRefresh();
  std::vector<std::pair<ERefreshPriority, int>> stages;
  while (cards.CanRefresh()) {
    // Stage and count are read before the refresh is used up, so the ad entries run 3, 2, 1 and no
    // entry shows 0.
    stages.emplace_back(cards.RefreshStage(), cards.RefreshCountRemaining());
    cards.ConsumeRefresh();
  }
  EXPECT_EQ(stages, (std::vector<std::pair<ERefreshPriority, int>>{{ERefreshPriority::Free, 1},
                                                                   {ERefreshPriority::Ads, 3},
                                                                   {ERefreshPriority::Ads, 2},
                                                                   {ERefreshPriority::Ads, 1}}));
  EXPECT_EQ(cards.RefreshStage(), ERefreshPriority::None);
  EXPECT_EQ(cards.RefreshCountMax(), 0);
}

}  // namespace
}  // namespace emberwall
