/*
 * Keeps the wheel's period and what was claimed in it. Reset starts a period by computing its end
 * and clearing spins, milestones and claim counts together. The claim counts also follow the UTC
 * day: reading or adding one first drops those of another day, so they can empty several times
 * within one period.
 */
#include "player/lw_new_data.h"

#include <algorithm>

#include "foundation/time_manager_utc.h"

namespace emberwall {

std::int64_t LWNewData::GetEventEndUtcTicksDefault(double reset_time, bool align_to_start_of_day_utc) {
  const DateTime now = TimeManagerUTC::UtcNow();
  DateTime start = align_to_start_of_day_utc ? TimeManagerUTC::NormalizeToUtcDate(now) : now;
  // Written as a negated comparison so that NaN takes the one-day fallback along with zero and
  // negative lengths.
  if (!(reset_time > 0)) return now.AddDays(1).ticks;
  const TimeSpan period = TimeSpan::FromSeconds(reset_time * 86'400.0);
  // A positive length can still be too short to give a single tick, and the division below needs a
  // period above 0.
  if (period.ticks <= 0) return now.AddDays(1).ticks;
  DateTime end = start.Add(period);
  // Jumps to the first period end after now. Aligned with a period of 6 hours at 15:00, end is
  // 06:00; 9 / 6 gives 1, plus 1 makes 2 periods, so it becomes 18:00. The plus 1 also covers an
  // end equal to now.
  if (end <= now) end = end.AddTicks(((now - end).ticks / period.ticks + 1) * period.ticks);
  return end.ticks;
}

void LWNewData::Reset(double reset_time, bool align_to_start_of_day_utc) {
  eventEndUtcTicks = GetEventEndUtcTicksDefault(reset_time, align_to_start_of_day_utc);
  eventSpinCount = 0;
  claimedMilestones.clear();
  ResetEventRewardClaimCounts();
}

std::string LWNewData::EventEndUtcEditor() const {
  if (eventEndUtcTicks < 1) return "--";
  return GetEventEndUtc().Format("yyyy-MM-dd HH:mm:ss") + " UTC";
}

bool LWNewData::HasClaimedMilestone(int milestone) const {
  return std::find(claimedMilestones.begin(), claimedMilestones.end(), milestone) != claimedMilestones.end();
}

bool LWNewData::TryMarkMilestoneClaimed(int milestone) {
  if (milestone < 1 || HasClaimedMilestone(milestone)) return false;
  claimedMilestones.push_back(milestone);
  return true;
}

int LWNewData::GetEventRewardClaimCount(const std::string& id) {
  ResetEventRewardClaimCountsIfNewUtcDay();
  if (id.empty()) return 0;
  for (const EventRewardClaimCount& record : eventRewardClaimCounts)
    if (record.id == id) return record.count;
  return 0;
}

bool LWNewData::TryAddEventRewardClaimCount(const std::string& id, int max_claim_count) {
  ResetEventRewardClaimCountsIfNewUtcDay();
  if (id.empty()) return false;
  auto record = std::find_if(eventRewardClaimCounts.begin(), eventRewardClaimCounts.end(),
                             [&](const EventRewardClaimCount& r) { return r.id == id; });
  if (record == eventRewardClaimCounts.end()) {
    eventRewardClaimCounts.push_back({id, 0});
    // push_back may reallocate the vector, so the iterator is taken again.
    record = eventRewardClaimCounts.end() - 1;
  }
  // A limit of 0 or less means no limit. With a limit of 2, two claims succeed and the third is
  // refused.
  if (max_claim_count > 0 && record->count >= max_claim_count) return false;
  ++record->count;
  return true;
}

void LWNewData::ResetEventRewardClaimCounts() {
  eventRewardClaimCountDayIndex = TimeManagerUTC::ToDayIndexUtc();
  eventRewardClaimCounts.clear();
}

bool LWNewData::ResetEventRewardClaimCountsIfNewUtcDay() {
  if (TimeManagerUTC::ToDayIndexUtc() == eventRewardClaimCountDayIndex) return false;
  ResetEventRewardClaimCounts();
  return true;
}

}  // namespace emberwall
