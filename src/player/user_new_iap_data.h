// The state of the offers that the offer-unlock rules open: which offers are available and whether their
// pop-up was shown, the same for offers that start afresh every UTC day, when a time-limited offer ends and
// which timer ends it, how often a three-level offer's reward was claimed, and the gacha keys spent today.
// The offer rules live with the shop; nothing here saves, the offer manager does.
//
// Most operations come in two forms: by offer id (offers that stay open) and by (id, resetDaily), where
// true works on the daily record. An empty id is answered with false, none or nothing. Records are shared,
// so a caller may keep one while others are appended.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/type_info.h"
#include "foundation/date_time.h"

namespace emberwall {

class IAP3LevelRewardClaimCount {
 public:
  std::string id;
  int count = 0;
  DESCRIBE(IAP3LevelRewardClaimCount, void, id, count)
};

class IAPUnlockData {
 public:
  std::string id;
  bool isPopupShown = false;
  DESCRIBE(IAPUnlockData, void, id, isPopupShown)
};

class IAPOfferDurationData {
 public:
  std::string id;
  DateTime endUTC;  // the default moment: the offer's clock has not started
  std::string schedule;
  DESCRIBE(IAPOfferDurationData, void, id, endUTC, schedule)
};

class IAPDailyUnlockData {
 public:
  // A new UTC day: unavailable, no pop-up, no running clock. The stored timer id is dropped without
  // cancelling; the offer manager ignores a stale timer. True when it reset.
  bool ResetIfNewUtcDay();

  std::string id;
  int dayIndex = -1;
  bool isAvailable = false;
  bool isPopupShown = false;
  DateTime durationEndUTC;  // the default moment: not started
  std::string durationSchedule;
  DESCRIBE(IAPDailyUnlockData, void, id, dayIndex, isAvailable, isPopupShown, durationEndUTC,
           durationSchedule)
};

class UserNewIAPData {
 public:
  void Initialize() {}
  // Drops null records; true when it changed something.
  bool Normalize();

  std::shared_ptr<IAPUnlockData> FindUnlockData(const std::string& id) const;
  std::shared_ptr<IAPUnlockData> GetUnlockData(const std::string& id);
  // Made when missing; in both cases reset first when a new UTC day began.
  std::shared_ptr<IAPDailyUnlockData> GetDailyUnlockData(const std::string& id);

  bool HasAvailableIap(const std::string& id) const;
  bool HasAvailableIap(const std::string& id, bool reset_daily);
  void AddAvailableIap(const std::string& id);
  void AddAvailableIap(const std::string& id, bool reset_daily);
  void RemoveAvailableIap(const std::string& id);
  void RemoveAvailableIap(const std::string& id, bool reset_daily);
  bool HasShownIapPopup(const std::string& id) const;
  bool HasShownIapPopup(const std::string& id, bool reset_daily);
  void MarkIapPopupShown(const std::string& id);
  void MarkIapPopupShown(const std::string& id, bool reset_daily);

  // Starts the offer's clock once (a later call keeps the end) and answers whether it still runs; true with
  // no end for an offer without a time limit (0 hours or less, or an empty id).
  bool TryStartIapDuration(const std::string& id, bool reset_daily, double duration_hours, DateTime& end_utc);
  std::shared_ptr<IAPOfferDurationData> GetIapOfferDurationData(const std::string& id);
  std::shared_ptr<IAPOfferDurationData> FindIapOfferDurationData(const std::string& id) const;
  // False for the default moment.
  static bool IsIapDurationExpired(const DateTime& end_utc);
  bool HasIapDurationExpired(const std::string& id, bool reset_daily);
  bool TryGetIapDurationEndUTC(const std::string& id, bool reset_daily, DateTime& end_utc);
  std::optional<std::string> GetIapDurationSchedule(const std::string& id, bool reset_daily);
  void SetIapDurationSchedule(const std::string& id, bool reset_daily,
                              const std::optional<std::string>& schedule);
  void ClearIapDurationSchedule(const std::string& id, bool reset_daily) {
    SetIapDurationSchedule(id, reset_daily, std::nullopt);
  }
  void ResetIapDuration(const std::string& id, bool reset_daily);

  int GetDailyKeyGachaSpent();
  void AddDailyKeyGachaSpent(int amount);
  bool ResetDailyMetricsIfNewUtcDay();

  int GetIAP3LevelRewardClaimCount(const std::string& id) const;
  // One more claim unless `max_claim_count` (above 0) is reached; 0 or less has no limit.
  bool TryAddIAP3LevelRewardClaimCount(const std::string& id, int max_claim_count);

  std::vector<std::shared_ptr<IAP3LevelRewardClaimCount>> iap3LevelRewardClaimCounts;
  std::vector<std::shared_ptr<IAPUnlockData>> iapUnlockData;
  std::vector<std::shared_ptr<IAPDailyUnlockData>> dailyIapUnlockData;
  std::vector<std::shared_ptr<IAPOfferDurationData>> iapOfferDurationData;
  int dailyMetricDayIndex = -1;  // the UTC day of dailyKeyGachaSpent
  int dailyKeyGachaSpent = 0;

  DESCRIBE(UserNewIAPData, void, iap3LevelRewardClaimCounts, iapUnlockData, dailyIapUnlockData,
           iapOfferDurationData, dailyMetricDayIndex, dailyKeyGachaSpent)

 private:
  std::shared_ptr<IAPDailyUnlockData> FindDaily(const std::string& id);
};

}  // namespace emberwall
