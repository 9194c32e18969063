// The login passes the player owns: each with its window of UTC days and the periods already claimed (a
// day number for daily passes, a week number for weekly ones, 1 for a one-time claim).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/type_info.h"

namespace emberwall {

class UserLoginPass {
 public:
  bool IsActive(int current_day_index) const;
  bool IsExpired(int current_day_index) const;
  // A timed pass can always be lengthened; a permanent one never activated again.
  bool CanActivate(int current_day_index, int duration_days) const;
  // With `reset_claims_on_new_activation`, a pass that was never opened or has expired starts afresh with no
  // claims; without it, an expired pass keeps its start day and claims.
  void Activate(int day_index, int duration_days, bool reset_claims_on_new_activation);

  bool HasClaimedPeriod(int period) const;
  bool HasClaimedDay(int day) const { return HasClaimedPeriod(day); }
  bool HasClaimedWeek(int week) const { return HasClaimedPeriod(week); }
  bool HasClaimedOnce() const { return HasClaimedPeriod(1); }
  // False for a period below 1 or one already marked.
  bool MarkClaimedPeriod(int period);
  bool TryMarkClaimed(int day) { return MarkClaimedPeriod(day); }
  bool TryMarkClaimedPeriod(int period) { return MarkClaimedPeriod(period); }
  bool TryMarkClaimedOnce() { return MarkClaimedPeriod(1); }
  // Marks 1 to `period`; `newly_claimed` (emptied first) receives the periods that were new.
  bool TryMarkClaimedUntilPeriod(int period, std::vector<int>* newly_claimed);
  bool TryMarkClaimedUntilDay(int day, std::vector<int>* newly_claimed) {
    return TryMarkClaimedUntilPeriod(day, newly_claimed);
  }
  bool TryMarkClaimedUntilWeek(int week, std::vector<int>* newly_claimed) {
    return TryMarkClaimedUntilPeriod(week, newly_claimed);
  }

  std::string id;
  int activatedDayIndex = -1;
  int expireDayIndex = -1;
  std::vector<int> claimedDays;  // unique, in the order marked

  DESCRIBE(UserLoginPass, void, id, activatedDayIndex, expireDayIndex, claimedDays)
};

class UserLoginPassData {
 public:
  void Initialize() {}
  std::shared_ptr<UserLoginPass> GetPass(const std::string& pass_id) const;
  // Null for an empty id.
  std::shared_ptr<UserLoginPass> GetOrCreatePass(const std::string& pass_id);

  std::vector<std::shared_ptr<UserLoginPass>> passes;

  DESCRIBE(UserLoginPassData, void, passes)
};

}  // namespace emberwall
