/*
 * Tracks shop offers: whether one is available, whether its popup was shown, when its time runs
 * out, and how often a reward was claimed. The reset_daily flag picks the store: lasting records
 * stay until removed, while daily ones are wiped when the UTC day changes. Daily access mostly
 * passes through GetDailyUnlockData, which creates and refreshes the record, so even a question
 * can change the data. None of these methods saves, so that is left to the caller.
 */
#include "player/user_new_iap_data.h"

#include <algorithm>

#include "foundation/time_manager_utc.h"
#include "player/save_time.h"

namespace emberwall {
namespace {

template <typename Record>
std::shared_ptr<Record> FirstWithId(const std::vector<std::shared_ptr<Record>>& records,
                                    const std::string& id) {
  for (const auto& record : records) {
    if (record && record->id == id) return record;
  }
  return nullptr;
}

template <typename Record>
bool DropNullRecords(std::vector<std::shared_ptr<Record>>& records) {
  return std::erase_if(records, [](const auto& record) { return !record; }) > 0;
}

// Zero ticks stand for an offer clock that has not started.
bool IsDefault(const DateTime& moment) { return moment.ticks == 0; }

}  // namespace

bool IAPDailyUnlockData::ResetIfNewUtcDay() {
  int today = TimeManagerUTC::ToDayIndexUtc();
  // Compares for equality, so a clock set back also counts as another day: a record of day 20000
  // read on day 19999 is wiped.
  if (today == dayIndex) return false;
  durationSchedule.clear();
  dayIndex = today;
  isAvailable = false;
  isPopupShown = false;
  durationEndUTC = DateTime{};
  return true;
}

bool UserNewIAPData::Normalize() {
  bool changed = DropNullRecords(iap3LevelRewardClaimCounts);
  // The |= form runs each cleanup even when an earlier one already found something; a
  // short-circuiting || would skip the remaining lists.
  changed |= DropNullRecords(iapUnlockData);
  changed |= DropNullRecords(dailyIapUnlockData);
  changed |= DropNullRecords(iapOfferDurationData);
  return changed;
}

std::shared_ptr<IAPUnlockData> UserNewIAPData::FindUnlockData(const std::string& id) const {
  return id.empty() ? nullptr : FirstWithId(iapUnlockData, id);
}

// Creating the record is what makes a lasting offer available, so code that merely asks must use
// FindUnlockData.
std::shared_ptr<IAPUnlockData> UserNewIAPData::GetUnlockData(const std::string& id) {
  if (id.empty()) return nullptr;
  if (auto found = FirstWithId(iapUnlockData, id)) return found;
  auto made = std::make_shared<IAPUnlockData>();
  made->id = id;
  iapUnlockData.push_back(made);
  return made;
}

std::shared_ptr<IAPDailyUnlockData> UserNewIAPData::FindDaily(const std::string& id) {
  return id.empty() ? nullptr : FirstWithId(dailyIapUnlockData, id);
}

std::shared_ptr<IAPDailyUnlockData> UserNewIAPData::GetDailyUnlockData(const std::string& id) {
  if (id.empty()) return nullptr;
  auto record = FindDaily(id);
  if (!record) {
    record = std::make_shared<IAPDailyUnlockData>();
    record->id = id;
    dailyIapUnlockData.push_back(record);
  }
  // Refreshing at this point means callers never see yesterday's flags or end time.
  record->ResetIfNewUtcDay();
  return record;
}

bool UserNewIAPData::HasAvailableIap(const std::string& id) const { return FindUnlockData(id) != nullptr; }

bool UserNewIAPData::HasAvailableIap(const std::string& id, bool reset_daily) {
  if (!reset_daily) return HasAvailableIap(id);
  auto record = GetDailyUnlockData(id);
  return record && record->isAvailable;
}

void UserNewIAPData::AddAvailableIap(const std::string& id) { GetUnlockData(id); }

void UserNewIAPData::AddAvailableIap(const std::string& id, bool reset_daily) {
  if (!reset_daily) return AddAvailableIap(id);
  if (auto record = GetDailyUnlockData(id)) record->isAvailable = true;
}

void UserNewIAPData::RemoveAvailableIap(const std::string& id) {
  // Erasing the record also forgets that its popup was shown, so an offer added again starts with
  // a new record.
  if (auto record = FindUnlockData(id)) std::erase(iapUnlockData, record);
}

void UserNewIAPData::RemoveAvailableIap(const std::string& id, bool reset_daily) {
  if (!reset_daily) return RemoveAvailableIap(id);
  // The daily record itself stays, because it also carries the offer's end time and timer id; just
  // the two flags are cleared.
  if (auto record = GetDailyUnlockData(id)) record->isAvailable = record->isPopupShown = false;
}

bool UserNewIAPData::HasShownIapPopup(const std::string& id) const {
  auto record = FindUnlockData(id);
  return record && record->isPopupShown;
}

bool UserNewIAPData::HasShownIapPopup(const std::string& id, bool reset_daily) {
  if (!reset_daily) return HasShownIapPopup(id);
  auto record = GetDailyUnlockData(id);
  return record && record->isPopupShown;
}

void UserNewIAPData::MarkIapPopupShown(const std::string& id) {
  if (auto record = FindUnlockData(id)) record->isPopupShown = true;
}

void UserNewIAPData::MarkIapPopupShown(const std::string& id, bool reset_daily) {
  if (!reset_daily) return MarkIapPopupShown(id);
  if (auto record = GetDailyUnlockData(id)) record->isPopupShown = true;
}

// Returns whether the offer may still run. The first call fixes the end: 1.5 hours gives now plus
// 5400 seconds, and later calls return that same end whatever duration they pass, until it is
// reset.
bool UserNewIAPData::TryStartIapDuration(const std::string& id, bool reset_daily, double duration_hours,
                                         DateTime& end_utc) {
  end_utc = DateTime{};
  // No duration means no time limit, so the answer is true and end_utc stays unset.
  if (duration_hours <= 0 || id.empty()) return true;
  DateTime* end = nullptr;
  // These two keep the record alive while end points into it.
  std::shared_ptr<IAPDailyUnlockData> daily;
  std::shared_ptr<IAPOfferDurationData> lasting;
  if (reset_daily) {
    daily = GetDailyUnlockData(id);
    if (daily) end = &daily->durationEndUTC;
  } else {
    lasting = GetIapOfferDurationData(id);
    if (lasting) end = &lasting->endUTC;
  }
  if (!end) return false;
  // The clock of an offer starts once.
  if (IsDefault(*end)) *end = AddSeconds(DateTime::UtcNow(), duration_hours * 3600.0);
  end_utc = *end;
  return !IsIapDurationExpired(end_utc);
}

std::shared_ptr<IAPOfferDurationData> UserNewIAPData::GetIapOfferDurationData(const std::string& id) {
  if (id.empty()) return nullptr;
  if (auto found = FirstWithId(iapOfferDurationData, id)) return found;
  auto made = std::make_shared<IAPOfferDurationData>();
  made->id = id;
  iapOfferDurationData.push_back(made);
  return made;
}

std::shared_ptr<IAPOfferDurationData> UserNewIAPData::FindIapOfferDurationData(const std::string& id) const {
  return id.empty() ? nullptr : FirstWithId(iapOfferDurationData, id);
}

// The end moment itself already counts as expired, while a clock that never started does not.
bool UserNewIAPData::IsIapDurationExpired(const DateTime& end_utc) {
  return !IsDefault(end_utc) && end_utc <= DateTime::UtcNow();
}

bool UserNewIAPData::HasIapDurationExpired(const std::string& id, bool reset_daily) {
  if (reset_daily) {
    // After a change of day the refreshed record has no end, so yesterday's expired offer reads as
    // not expired.
    auto record = GetDailyUnlockData(id);
    return record && IsIapDurationExpired(record->durationEndUTC);
  }
  auto record = FindIapOfferDurationData(id);
  return record && IsIapDurationExpired(record->endUTC);
}

bool UserNewIAPData::TryGetIapDurationEndUTC(const std::string& id, bool reset_daily, DateTime& end_utc) {
  end_utc = DateTime{};
  DateTime end;
  if (reset_daily) {
    auto record = GetDailyUnlockData(id);
    if (!record) return false;
    end = record->durationEndUTC;
  } else {
    auto record = FindIapOfferDurationData(id);
    if (!record) return false;
    end = record->endUTC;
  }
  // A clock that never started is reported like a missing record: false, with end_utc left unset.
  if (IsDefault(end)) return false;
  end_utc = end;
  return true;
}

std::optional<std::string> UserNewIAPData::GetIapDurationSchedule(const std::string& id, bool reset_daily) {
  const std::string* schedule = nullptr;
  std::shared_ptr<IAPDailyUnlockData> daily;
  std::shared_ptr<IAPOfferDurationData> lasting;
  if (reset_daily) {
    daily = GetDailyUnlockData(id);
    if (daily) schedule = &daily->durationSchedule;
  } else {
    lasting = FindIapOfferDurationData(id);
    if (lasting) schedule = &lasting->schedule;
  }
  // A blank timer id and a missing record both mean that no timer is armed.
  if (!schedule || schedule->empty()) return std::nullopt;
  return *schedule;
}

void UserNewIAPData::SetIapDurationSchedule(const std::string& id, bool reset_daily,
                                            const std::optional<std::string>& schedule) {
  if (reset_daily) {
    if (auto record = GetDailyUnlockData(id)) record->durationSchedule = schedule.value_or("");
  } else if (auto record = GetIapOfferDurationData(id)) {
    record->schedule = schedule.value_or("");
  }
}

// Clears the end so that the next TryStartIapDuration starts a fresh clock. The lookups used here
// create nothing, and the availability and popup flags stay as they are.
void UserNewIAPData::ResetIapDuration(const std::string& id, bool reset_daily) {
  if (reset_daily) {
    if (auto record = FindDaily(id)) {
      record->durationEndUTC = DateTime{};
      record->durationSchedule.clear();
    }
  } else if (auto record = FindIapOfferDurationData(id)) {
    record->endUTC = DateTime{};
    record->schedule.clear();
  }
}

// Has to run before the counter is read or raised. With 30 spent on day 20000, a read on day 20001
// gives 0, and adding 5 then gives 5 and not 35.
bool UserNewIAPData::ResetDailyMetricsIfNewUtcDay() {
  int today = TimeManagerUTC::ToDayIndexUtc();
  if (today == dailyMetricDayIndex) return false;
  dailyMetricDayIndex = today;
  dailyKeyGachaSpent = 0;
  return true;
}

int UserNewIAPData::GetDailyKeyGachaSpent() {
  ResetDailyMetricsIfNewUtcDay();
  return dailyKeyGachaSpent;
}

void UserNewIAPData::AddDailyKeyGachaSpent(int amount) {
  // Zero and negative amounts are ignored, so the counter cannot be lowered through this method.
  if (amount <= 0) return;
  ResetDailyMetricsIfNewUtcDay();
  dailyKeyGachaSpent += amount;
}

int UserNewIAPData::GetIAP3LevelRewardClaimCount(const std::string& id) const {
  auto record = id.empty() ? nullptr : FirstWithId(iap3LevelRewardClaimCounts, id);
  return record ? record->count : 0;
}

bool UserNewIAPData::TryAddIAP3LevelRewardClaimCount(const std::string& id, int max_claim_count) {
  if (id.empty()) return false;
  auto record = FirstWithId(iap3LevelRewardClaimCounts, id);
  if (!record) {
    record = std::make_shared<IAP3LevelRewardClaimCount>();
    record->id = id;
    iap3LevelRewardClaimCounts.push_back(record);
  }
  // A maximum of 0 or less means no limit. With a maximum of 3, a count of 2 rises to 3 and
  // returns true; the next call returns false and leaves it at 3.
  if (max_claim_count > 0 && record->count >= max_claim_count) return false;
  ++record->count;
  return true;
}

}  // namespace emberwall
