/*
 * Turns elapsed time into recon rewards, within a window that Refresh opens. Two marks, one for
 * small and one for big rewards, record how far time has been paid; ConsumeCompletedTicks moves
 * them on by whole intervals and the matching Add method puts the rewards into GameResources.
 * AddOfflineRecon does this for the time away and then resumes or stops the timers. QuickRecon
 * works out a reward list apart from the window, and its daily uses are counted separately.
 */
#include "player/recon_data.h"

#include <cmath>

#include "config/formulas.h"
#include "foundation/time_manager_utc.h"
#include "player/meta_rules.h"
#include "player/save_time.h"
#include "player/user_data.h"
#include "player/user_data_manager.h"
#include "player/user_resource.h"

namespace emberwall {
namespace {

void AddRandomHeroPiece(GameResourceList& list, HeroTier tier, const BigNumber& amount) {
  for (const auto& item : list) {
    auto piece = std::dynamic_pointer_cast<GameResourceRandomHeroPiece>(item);
    if (piece && piece->HeroTier.Value() == tier) {
      piece->Add(amount);
      return;
    }
  }
  list.push_back(std::make_shared<GameResourceRandomHeroPiece>(tier, amount));
}

void AddByType(GameResourceList& list, EResourceType type, const BigNumber& amount) {
  for (const auto& item : list) {
    // A random hero piece carries a tier, so a plain amount is never merged into one, even when
    // the resource type matches.
    if (item && item->IsType(type) && !std::dynamic_pointer_cast<GameResourceRandomHeroPiece>(item)) {
      item->Add(amount);
      return;
    }
  }
  list.push_back(std::make_shared<GameResource>(type, amount));
}

void Save(const char* reason) {
  if (auto* manager = UserDataManager::Find()) manager->SaveUserData(reason);
}

// Only finished intervals count: 150 seconds at an interval of 60 give 2.
int WholeTicks(double span_seconds, double interval) {
  if (interval <= 0) return 0;
  return static_cast<int>(std::floor(static_cast<float>(span_seconds) / static_cast<float>(interval)));
}

}  // namespace

BigNumber ReconData::RewardAmount(EResourceType resource_type, const BigNumber& amount) {
  int cleared = 0;
  int today = TimeManagerUTC::ToDayIndexUtc();
  float bonus = 0;
  // Without user data the amount is worked out with no cleared sub-chapters and no bonus.
  if (UserData* data = UserResource::Data()) {
    if (data->CampaignData) cleared = data->CampaignData->GetNumberOfClearedSubChapters();
    if (data->PrivilegePackData) bonus = data->PrivilegePackData->GetReconRewardBonusPercent(today);
  }
  float increase = MetaRules::Current().recon.GetIncreaseValueByResourceType(resource_type);
  return Formula::GetReconChapterIncreaseValueRoundDown(resource_type, amount, cleared, increase, bonus);
}

void ReconData::Initialize() {
  Refresh();
  // Puts the last reset before any real day, so the next TryResetDaily fills the quick recon
  // counters.
  lastDailyClaimDayIndex = -1;
  essenceCounter = BigNumber(0);
}

void ReconData::Refresh() {
  GameResources.clear();
  DateTime now = DateTime::UtcNow();
  ReconStartTime = now;
  ReconEndTime = AddSeconds(now, MetaRules::Current().recon.maxTimeReward);
  // Both paid-up-to marks start at now, so time before the new window earns nothing.
  ReconSmallRewardEndTime = ReconBigRewardEndTime = ReconAddedSmallRewardTime = ReconAddedBigRewardTime = now;
}

void ReconData::AddAmount(EResourceType resource_type, const BigNumber& amount) {
  AddByType(GameResources, resource_type, amount);
}

void ReconData::AddAmount(const BigNumber& amount, EssenceElementType element) {
  for (const auto& item : GameResources) {
    auto essence = std::dynamic_pointer_cast<GameResourceEssence>(item);
    if (essence && essence->ElementType.Value() == element) {
      essence->Add(amount);
      return;
    }
  }
  GameResources.push_back(std::make_shared<GameResourceEssence>(element, amount));
}

void ReconData::AddReward(const GameResourcePtr& reward, int ticks) {
  if (!reward || reward->IsType(EResourceType::RandomEssence)) return;
  // The amount is scaled for one tick first and then multiplied, so any rounding in the formula
  // applies per tick.
  BigNumber amount = RewardAmount(reward->GetResourceType(), reward->GetAmount()) * BigNumber(ticks);
  if (auto piece = std::dynamic_pointer_cast<GameResourceRandomHeroPiece>(reward)) {
    AddRandomHeroPiece(GameResources, piece->HeroTier.Value(), amount);
    return;
  }
  AddAmount(reward->GetResourceType(), amount);
}

void ReconData::AddSmallReward(int ticks, bool save_data) {
  for (const auto& reward : MetaRules::Current().recon.smallRewards) AddReward(reward, ticks);
  if (save_data) Save("AddSmallReward");
}

void ReconData::AddBigReward(int ticks, bool save_data) {
  for (const auto& reward : MetaRules::Current().recon.bigRewards) AddReward(reward, ticks);
  if (save_data) Save("AddBigReward");
}

int ReconData::ConsumeCompletedTicks(DateTime& last_added, double interval, const DateTime& end) const {
  if (interval <= 0) return 0;
  double span = SecondsBetween(last_added, end);
  if (span <= 0) return 0;
  int ticks = WholeTicks(span, interval);
  if (ticks <= 0) return 0;
  // The mark advances by the ticks paid, not to the end, so the rest still counts. From 10:00:00
  // to 10:02:30 at 60 seconds, 2 ticks are paid and the mark stands at 10:02:00. It never passes
  // ReconEndTime.
  last_added = std::min(AddSeconds(last_added, interval * ticks), ReconEndTime);
  return ticks;
}

void ReconData::AddOfflineRecon() {
  UserData* data = UserResource::Data();
  if (!data || !data->TutorialData || !data->TutorialData->IsFeatureUnlocked(EFeatureUnlock::Recon)) return;
  const ReconRules& rules = MetaRules::Current().recon;
  // Both states are noted before CancelRecon, because the save decision at the end compares them
  // with the outcome.
  bool was_full = UserResource::IsFullyRecon();
  bool had_schedule = !SmallReconSchedule.empty() || !BigReconSchedule.empty();
  UserResource::CancelRecon();
  // Time beyond the window pays nothing. With the default 8 hours, a player away for 10 hours from
  // the window's start gets 480 small and 48 big ticks.
  DateTime end = std::min(DateTime::UtcNow(), ReconEndTime);
  int small = ConsumeCompletedTicks(ReconAddedSmallRewardTime, rules.smallRewardInterval, end);
  int big = ConsumeCompletedTicks(ReconAddedBigRewardTime, rules.bigRewardInterval, end);
  // Neither call saves, so that one save at the end covers both rewards and their marks.
  if (small > 0) AddSmallReward(small, false);
  if (big > 0) AddBigReward(big, false);
  bool changed = small > 0 || big > 0;
  if (changed) UserResource::OnReconRewardChange().Invoke();
  bool is_full = UserResource::IsFullyRecon();
  if (is_full) {
    UserResource::CancelRecon();
  } else {
    // Resuming from the marks rather than from now keeps the part of a tick already waited.
    UserResource::ContinueToRecon(ReconAddedSmallRewardTime, ReconAddedBigRewardTime);
  }
  // An unfinished window that paid no tick is not saved, as its marks have not moved.
  if (changed || (is_full && !was_full) || (is_full && had_schedule)) Save("AddOfflineRecon");
}

GameResourceList ReconData::QuickRecon() const {
  const ReconRules& rules = MetaRules::Current().recon;
  GameResourceList result;
  // With the defaults, 3600 seconds make 60 small ticks, and 6 big ones below; a fraction of a
  // tick is cut off.
  int small_ticks = rules.smallRewardInterval > 0
                        ? static_cast<int>(rules.rewardTimerPerQuickRecon / rules.smallRewardInterval)
                        : 0;
  if (small_ticks > 0) {
    for (const auto& reward : rules.smallRewards) {
      if (!reward) continue;
      AddByType(result, reward->GetResourceType(),
                RewardAmount(reward->GetResourceType(), reward->GetAmount()) * BigNumber(small_ticks));
    }
  }
  int big_ticks = rules.bigRewardInterval > 0
                      ? static_cast<int>(rules.rewardTimerPerQuickRecon / rules.bigRewardInterval)
                      : 0;
  if (big_ticks > 0) {
    for (const auto& reward : rules.bigRewards) {
      if (!reward || reward->IsType(EResourceType::RandomEssence)) continue;
      BigNumber amount = reward->GetAmount() * BigNumber(big_ticks);
      if (auto piece = std::dynamic_pointer_cast<GameResourceRandomHeroPiece>(reward)) {
        AddRandomHeroPiece(result, piece->HeroTier.Value(), amount);
      } else {
        AddByType(result, reward->GetResourceType(), amount);
      }
    }
  }
  return result;
}

bool ReconData::TryConsumeQuickReconAds() {
  if (QuickReconAdsRemaining <= 0) return false;
  --QuickReconAdsRemaining;
  return true;
}

bool ReconData::TryConsumeQuickReconEnergy() {
  // The remaining uses are tested before energy is taken, and a use is counted only once the
  // energy was paid, so a refusal costs neither.
  if (QuickReconEnergyRemaining <= 0) return false;
  if (!UserResource::TryConsume(EResourceType::Energy,
                                BigNumber(MetaRules::Current().recon.reconByEnergyCost))) {
    return false;
  }
  --QuickReconEnergyRemaining;
  return true;
}

bool ReconData::TryResetDaily(int quick_recon_ads_per_day, int quick_recon_energy_per_day) {
  int today = TimeManagerUTC::ToDayIndexUtc();
  // Only a later day brings the counters back: a clock set back and forward again resets a day once.
  if (today <= lastDailyClaimDayIndex) return false;
  int bonus = 0;
  if (UserData* data = UserResource::Data(); data && data->PrivilegePackData) {
    bonus = data->PrivilegePackData->GetQuickReconAmountBonus(today);
  }
  // The counters are overwritten, not added to, so unused quick recons do not carry over to the
  // next day.
  QuickReconEnergyRemaining = quick_recon_energy_per_day;
  QuickReconAdsRemaining = quick_recon_ads_per_day + bonus;
  lastDailyClaimDayIndex = today;
  return true;
}

}  // namespace emberwall
