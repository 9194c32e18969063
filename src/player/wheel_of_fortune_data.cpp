/*
 * Gives the wheel its starting level, experience and page, and works out the event's end from the
 * current UTC time. The constructor goes through both Initialize overloads, while Reset leaves a
 * chosen page alone.
 */
#include "player/wheel_of_fortune_data.h"

#include "foundation/time_manager_utc.h"

namespace emberwall {

WheelOfFortuneData::WheelOfFortuneData(double reset_time, bool align_to_start_of_day_utc) {
  Initialize(reset_time, align_to_start_of_day_utc);
}

// Leaves EventEndUtcTicks as it was; the overload with a reset time sets it afterwards.
void WheelOfFortuneData::Initialize() {
  LevelStage.Set(1);
  ExpStage.Set(0);
  CurrentPageScale.Set(1);
}

void WheelOfFortuneData::Initialize(double reset_time, bool align_to_start_of_day_utc) {
  Initialize();
  EventEndUtcTicks.Set(GetEventEndUtcTicksDefault(reset_time, align_to_start_of_day_utc));
}

void WheelOfFortuneData::Reset(double reset_time, bool align_to_start_of_day_utc) {
  LevelStage.Set(1);
  ExpStage.Set(0);
  // A page of 0 is what a record without one reads as.
  if (CurrentPageScale.Value() <= 0) CurrentPageScale.Set(1);
  EventEndUtcTicks.Set(GetEventEndUtcTicksDefault(reset_time, align_to_start_of_day_utc));
}

std::int64_t WheelOfFortuneData::GetEventEndUtcTicksDefault(double reset_time,
                                                            bool align_to_start_of_day_utc) {
  DateTime start = TimeManagerUTC::UtcNow();
  if (align_to_start_of_day_utc) start = TimeManagerUTC::NormalizeToUtcDate(start);
  // Days to seconds: 1.5 gives 129,600 s, so a start aligned to 00:00 ends at 12:00 the next day.
  return start.Add(TimeSpan::FromSeconds(reset_time * 86'400.0)).ticks;
}

}  // namespace emberwall
