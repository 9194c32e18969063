// The lucky wheel's state for the current period: when it ends (UTC ticks, 100 ns since 0001-01-01; 0 or
// less means none has started), the spins made in it, the milestones claimed in it, and the sale claims of
// one UTC day. A period's length and alignment come from the wheel's table through the caller.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/type_info.h"
#include "foundation/date_time.h"

namespace emberwall {

struct EventRewardClaimCount {
  std::string id;
  std::int32_t count = 0;

  DESCRIBE(EventRewardClaimCount, void, id, count)
};

class LWNewData {
 public:
  std::int64_t eventEndUtcTicks = 0;
  std::int32_t eventSpinCount = 0;
  std::int32_t eventRewardClaimCountDayIndex = -1;  // the UTC day the claim counts belong to
  std::vector<std::int32_t> claimedMilestones;
  std::vector<EventRewardClaimCount> eventRewardClaimCounts;

  LWNewData() = default;
  LWNewData(std::int64_t event_end_utc_ticks, std::int32_t event_spin_count)
      : eventEndUtcTicks(event_end_utc_ticks), eventSpinCount(event_spin_count) {}

  // A new player's section: nothing started, so the wheel's manager begins the first period.
  void Initialize() {}
  // A new period of `reset_time` days from now (from today's 00:00 UTC when aligned): no spins, no
  // milestones, no sale claims.
  void Reset(double reset_time, bool align_to_start_of_day_utc);
  DateTime GetEventEndUtc() const { return {eventEndUtcTicks, DateTimeKind::Utc}; }
  // "--" without a period, else "yyyy-MM-dd HH:mm:ss UTC".
  std::string EventEndUtcEditor() const;

  bool HasClaimedMilestone(int milestone) const;
  // False below 1 or when already claimed.
  bool TryMarkMilestoneClaimed(int milestone);

  // Today's claims of the sale row (the counts of another day are cleared first).
  int GetEventRewardClaimCount(const std::string& id);
  // One more claim today, unless `max_claim_count` (above 0) is reached; false for an empty id.
  bool TryAddEventRewardClaimCount(const std::string& id, int max_claim_count);
  void ResetEventRewardClaimCounts();
  // Clears the claim counts when they belong to another UTC day than today; says whether it did.
  bool ResetEventRewardClaimCountsIfNewUtcDay();

  // The end of a period started now. A period always ends after now: an aligned period that would end
  // before (shorter than the part of today gone) runs on by whole periods, and a length of 0 days or less,
  // which the table check refuses, lasts one day, so that a new period is never born over.
  static std::int64_t GetEventEndUtcTicksDefault(double reset_time, bool align_to_start_of_day_utc);

  DESCRIBE(LWNewData, void, eventEndUtcTicks, eventSpinCount, eventRewardClaimCountDayIndex,
           claimedMilestones, eventRewardClaimCounts)
};

}  // namespace emberwall
