/*
 * Decides whether the player's progress unlocks a shop offer, and writes the text that states the
 * requirement. Conditions keep no running state: each answer is worked out afresh from the
 * OfferUnlockFacts passed in, and number thresholds include the required number itself. The
 * chapter rescue takes another path, as it is asked with a lost-chapter signal and combines that
 * with the facts.
 */
#include "config/iap_offer_unlock_data_config.h"

#include "config/formulas.h"
#include "foundation/game_events.h"
#include "foundation/text_arguments.h"

namespace emberwall {
namespace {

// Position decides the placeholder: the values 1, 2 put 1 at {0} and 2 at {1}.
std::string Filled(std::string_view text, std::initializer_list<int> values) {
  std::vector<std::string> numbers;
  for (int value : values) numbers.push_back(std::to_string(value));
  return FillArguments(text, numbers);
}

}  // namespace

bool IAPOfferAnyHeroLevelConditionDataConfig::IsSatisfied(const OfferUnlockFacts* player) const {
  if (!player) return false;
  for (const OfferUnlockFacts::HeroRecord& hero : player->Heroes()) {
    if (hero.level >= requiredLevel) return true;
  }
  // Also reached with no heroes at all, so even a requiredLevel of 0 needs one record.
  return false;
}
std::string IAPOfferAnyHeroLevelConditionDataConfig::GetDescription() const {
  return Filled("Reach hero level {0}", {requiredLevel});
}

bool IAPOfferChapterCompleteConditionDataConfig::IsSatisfied(const OfferUnlockFacts* player) const {
  return player && player->HasCampaign() && player->IsChapterCompleted(chapterId, subChapterId);
}
std::string IAPOfferChapterCompleteConditionDataConfig::GetDescription() const {
  return Filled("Complete chapter {0}-{1}", {chapterId, subChapterId});
}
int IAPOfferChapterCompleteConditionDataConfig::GetChapter() const {
  return Formula::GetChapterFromSub(chapterId, subChapterId);
}

// The null test must come first, as the later calls go through player. With loseCount 3, two
// losses answer false and the third true, until the sub-chapter is completed, which ends it
// whatever the count.
bool IAPOfferChapterRescueConditionDataConfig::CanShowOffer(const OfferUnlockFacts* player) const {
  return player && player->HasCampaign() && !player->IsChapterCompleted(chapterId, subChapterId) &&
         player->LoseCount(chapterId, subChapterId) >= loseCount;
}
// The signal only names the sub-chapter; its loss is not added here, so LoseCount must already
// include it or the offer comes one loss late.
bool IAPOfferChapterRescueConditionDataConfig::IsSatisfied(const CampaignChapterLostSignal& signal,
                                                           const OfferUnlockFacts* player) const {
  return IsTargetChapter(signal.chapterId, signal.subChapterId) && CanShowOffer(player);
}
std::string IAPOfferChapterRescueConditionDataConfig::GetDescription() const {
  return Filled("Lose chapter {0}-{1}", {chapterId, subChapterId});
}
int IAPOfferChapterRescueConditionDataConfig::GetChapter() const {
  return Formula::GetChapterFromSub(chapterId, subChapterId);
}

bool IAPOfferDailyKeyGachaSpendConditionDataConfig::IsSatisfied(const OfferUnlockFacts* player) const {
  return player && player->DailyKeyGachaSpent() >= requiredKeySpend;
}
std::string IAPOfferDailyKeyGachaSpendConditionDataConfig::GetDescription() const {
  return Filled("Spend {0} gacha key today", {requiredKeySpend});
}

bool IAPOfferFirstHeroStarUpgradeConditionDataConfig::IsSatisfied(const OfferUnlockFacts* player) const {
  if (!player) return false;
  for (const OfferUnlockFacts::HeroRecord& hero : player->Heroes()) {
    if (hero.star >= 1) return true;
  }
  return false;
}

// Levels 10, 5 and 1 give 9 + 4 + 0 = 13, which meets a requirement of 13 but not one of 14.
bool IAPOfferTotalHeroLevelConditionDataConfig::IsSatisfied(const OfferUnlockFacts* player) const {
  if (!player) return false;
  long long total = 0;
  for (const OfferUnlockFacts::HeroRecord& hero : player->Heroes()) {
    // Without this test a record at level 0 would take 1 off the total.
    if (hero.level >= 1) total += hero.level - 1;
  }
  return total >= requiredTotalLevel;
}
std::string IAPOfferTotalHeroLevelConditionDataConfig::GetDescription() const {
  return Filled("Upgrade hero levels {0} times", {requiredTotalLevel});
}

std::string IAPOfferUpgradeHeroLevelDailyConditionDataConfig::GetDescription() const {
  return Filled(" {0} ", {requiredLevel});
}
std::string IAPOfferUserLevelConditionDataConfig::GetDescription() const {
  return Filled("Reach user level {0}", {requiredLevel});
}

}  // namespace emberwall
