/*
 * Works out from the UTC day and the player's save which period of a login pass runs now and what
 * it pays. A package leads through GetData to a definition, and that through GetPass to the
 * player's record; the questions below build on these two steps. The period is not stored:
 * GetCurrentPeriod derives it from the activation day at each call. A claim marks its periods on
 * the record, grants their rewards and then saves, while activation is handed to
 * EventPackageEntryApplier.
 */
#include "lobby/shop/login_pass_manager.h"

#include <algorithm>

#include "config/global_data_config_loader.h"
#include "config/package_reward_datas_config.h"
#include "engine/core/error.h"
#include "foundation/time_manager_utc.h"
#include "lobby/shop/event_package.h"
#include "player/user_data.h"
#include "player/user_data_manager.h"
#include "player/user_login_pass_data.h"
#include "player/user_resource.h"

namespace emberwall {
namespace {

int Today() { return TimeManagerUTC::ToDayIndexUtc(); }

// A missing row and a row without rewards count alike: there is nothing to pay for that period.
bool HasRewards(const LoginPassData& config, int period) {
  const LoginPassDailyReward* row = config.GetRewardByPeriod(period);
  return row && !row->rewards.empty();
}

}  // namespace

UserLoginPassData* LoginPassManager::Data() {
  UserData* save = UserResource::Data();
  if (!save) return nullptr;
  if (!save->LoginPassData) save->LoginPassData = std::make_shared<UserLoginPassData>();
  // Runs on every call, for a section that was already there as well as for a new one.
  save->LoginPassData->Initialize();
  return save->LoginPassData.get();
}

const LoginPassData* LoginPassManager::GetData(const EventPackageEntry* package) {
  if (!package) return nullptr;
  GlobalDataConfigLoader* tables = GlobalDataConfigLoader::Find();
  const PackageRewardDatasConfig* passes = tables ? tables->PackageRewardDatasConfig() : nullptr;
  if (!passes) return nullptr;
  for (const PackageEntryPtr& entry : package->packageEntries) {
    // The first entry that names an id ends the search, whatever the lookup gives; entries of
    // other kinds or without an id are passed over.
    if (auto* pass = dynamic_cast<const PackageLoginPassEntry*>(entry.get()); pass && !pass->targetId.empty())
      return passes->GetDataById(pass->targetId);
  }
  return nullptr;
}

bool LoginPassManager::IsValid(const LoginPassData* config) { return config && !config->id.empty(); }

// Reads the section directly instead of through Data(), so that asking about a pass never adds a
// section to the save.
UserLoginPass* LoginPassManager::GetPass(const LoginPassData* config) {
  if (!IsValid(config)) return nullptr;
  UserData* save = UserResource::Data();
  if (!save || !save->LoginPassData) return nullptr;
  return save->LoginPassData->GetPass(config->id).get();
}

bool LoginPassManager::IsActive(const LoginPassData* config) {
  const UserLoginPass* pass = GetPass(config);
  return pass && pass->IsActive(Today());
}

bool LoginPassManager::IsExpired(const LoginPassData* config) {
  const UserLoginPass* pass = GetPass(config);
  // The expiry day itself still counts as held: with expireDayIndex 100 the pass is expired from
  // day 101. A negative index on either side means it is never reported as expired.
  return pass && pass->activatedDayIndex >= 0 && pass->expireDayIndex >= 0 && pass->expireDayIndex < Today();
}

// The remainder is taken twice because % keeps the sign of a negative day. Day 10, a Sunday, gives
// (10 + 3) % 7 = 6 and so Monday, day 4; day 0 gives day -3.
int LoginPassManager::GetUtcIsoWeekStartDayIndex(int day_index) {
  // Day 0 (1970-01-01) was a Thursday: Monday is three days before it in the week.
  const int from_monday = ((day_index + 3) % 7 + 7) % 7;
  return day_index - from_monday;
}

int LoginPassManager::GetCurrentUtcWeekPeriod(int activated_day_index, int current_day_index) {
  // Both ends are Mondays, so the division is exact. Activated on Sunday, day 10, and asked on
  // Monday, day 11, the starts are 4 and 11: one week apart, hence period 2 after a single day.
  const int weeks =
      (GetUtcIsoWeekStartDayIndex(current_day_index) - GetUtcIsoWeekStartDayIndex(activated_day_index)) / 7;
  // Holds period 1 when the current day lies in a week before the activation.
  return std::max(1, weeks + 1);
}

int LoginPassManager::GetCurrentPeriod(const LoginPassData* config) {
  const UserLoginPass* pass = GetPass(config);
  const int today = Today();
  if (!pass || !pass->IsActive(today) || pass->activatedDayIndex < 0) return 1;
  // A null config cannot get here, since GetPass answers null for it and the check above returns.
  switch (config->claimType) {
    case LoginPassClaimType::Weekly: return GetCurrentUtcWeekPeriod(pass->activatedDayIndex, today);
    case LoginPassClaimType::OneTime: return 1;
    // Every other claim type counts days, the activation day being period 1: activated on day 100,
    // day 103 is period 4.
    default: return std::max(0, today - pass->activatedDayIndex) + 1;
  }
}

// Checks the range alone, not whether the period was claimed or has rewards. With current period
// 3, CurrentOnly accepts just 3, and the other mode 1 to 3.
bool LoginPassManager::CanClaimPeriod(const LoginPassData* config, int current_period, int period) {
  if (!config) return false;
  if (config->claimMode == LoginPassClaimMode::CurrentOnly) return period == current_period;
  return period >= 1 && period <= current_period;
}

bool LoginPassManager::CanClaim(const LoginPassData* config) {
  const UserLoginPass* pass = GetPass(config);
  if (!pass || !pass->IsActive(Today())) return false;
  const int current = GetCurrentPeriod(config);
  const int first = config->claimMode == LoginPassClaimMode::CurrentOnly ? current : 1;
  for (int period = std::max(1, first); period <= current; ++period) {
    // Periods without rewards are skipped, so a pass whose only unclaimed periods are empty offers
    // no claim.
    if (HasRewards(*config, period) && !pass->HasClaimedPeriod(period)) return true;
  }
  return false;
}

ERewardStatus LoginPassManager::GetDayStatus(const LoginPassData* config, int period) {
  if (!IsValid(config) || period < 1) return ERewardStatus::NotClaimable;
  const UserLoginPass* pass = GetPass(config);
  if (!pass || !pass->IsActive(Today())) return ERewardStatus::NotClaimable;
  // Asked before the claim mode, so a past period that was claimed in a CurrentOnly pass still
  // shows as Claimed and not as NotClaimable.
  if (pass->HasClaimedPeriod(period)) return ERewardStatus::Claimed;
  if (!config->GetRewardByPeriod(period) || !CanClaimPeriod(config, GetCurrentPeriod(config), period))
    return ERewardStatus::NotClaimable;
  return HasRewards(*config, period) ? ERewardStatus::Claimable : ERewardStatus::NotClaimable;
}

bool LoginPassManager::TryClaim(const LoginPassData* config, const OnClaimed& on_claimed) {
  if (!CanClaim(config)) return false;
  UserLoginPass* pass = GetPass(config);
  const int current = GetCurrentPeriod(config);
  std::vector<int> marked;
  if (config->claimMode == LoginPassClaimMode::CurrentOnly) {
    if (pass->MarkClaimedPeriod(current)) marked.push_back(current);
  } else {
    pass->TryMarkClaimedUntilPeriod(current, &marked);
  }
  if (marked.empty()) return false;
  GameResourceList rewards;
  // Pays by the list of marked periods, not by the range up to the current one; a marked period
  // without a row adds nothing.
  for (int period : marked) {
    if (const LoginPassDailyReward* row = config->GetRewardByPeriod(period))
      rewards.insert(rewards.end(), row->rewards.begin(), row->rewards.end());
  }
  if (rewards.empty()) return false;
  GameResourceList granted = UserResource::AddGameResource(rewards);
  // Comes after both the marks and the grant, so that the save holds them together, and before the
  // callback runs.
  if (UserDataManager* save = UserDataManager::Find()) save->SaveUserData("TryClaim");
  if (on_claimed) on_claimed(granted);
  return !granted.empty();
}

const LoginPassDailyReward* LoginPassManager::GetDisplayReward(const LoginPassData* config) {
  if (!IsValid(config)) return nullptr;
  const int period = IsActive(config) ? GetCurrentPeriod(config) : 1;
  const LoginPassDailyReward* row = config->GetRewardByPeriod(period);
  return row ? row : config->GetRewardByPeriod(1);
}

bool LoginPassManager::HasClaimed(const EventPackageEntry* package) {
  const LoginPassData* config = GetData(package);
  const UserLoginPass* pass = GetPass(config);
  // Does not ask whether the pass is active. For an expired one GetCurrentPeriod answers 1, so
  // this then tells whether period 1 was claimed.
  return pass && pass->HasClaimedPeriod(GetCurrentPeriod(config));
}

GameResourceList LoginPassManager::GetRewards(const EventPackageEntry* package) {
  const LoginPassDailyReward* row = GetDisplayReward(GetData(package));
  return row ? row->rewards : GameResourceList{};
}

bool LoginPassManager::TryActivate(const EventPackageEntry* package) {
  const LoginPassData* config = GetData(package);
  if (!IsValid(config)) {
    // Only a package without a usable pass is worth a warning; a null package just answers false.
    if (package) ember::LogWarning("Login pass activation failed: missing package target id.");
    return false;
  }
  // The applier saves what it applied.
  return !IsActive(config) && EventPackageEntryApplier::Apply(package);
}

}  // namespace emberwall
