// The older lucky wheel's state: its level and the experience within it, the chosen spin multiplier page,
// and when its current event ends, in UTC ticks (100 ns since 0001-01-01). No section of the save holds it;
// the wheel's manager keeps it and calls Reset when the event has ended.
#pragma once

#include <cstdint>

#include "engine/core/property.h"
#include "engine/core/type_info.h"
#include "foundation/date_time.h"

namespace emberwall {

class WheelOfFortuneData {
 public:
  WheelOfFortuneData() = default;
  // `reset_time` in days, fractions allowed; aligned, the event counts from today's 00:00 UTC.
  WheelOfFortuneData(double reset_time, bool align_to_start_of_day_utc);

  void Initialize();
  void Initialize(double reset_time, bool align_to_start_of_day_utc);
  // Level 1, no experience, a new event end; the page only when it is missing.
  void Reset(double reset_time, bool align_to_start_of_day_utc);
  void SetLevelStage(int value) { LevelStage.Set(value); }
  void SetExpStage(int value) { ExpStage.Set(value); }
  void SetCurrentPage(int value) { CurrentPageScale.Set(value); }
  DateTime GetEventEndUtc() const { return {EventEndUtcTicks.Value(), DateTimeKind::Utc}; }
  static std::int64_t GetEventEndUtcTicksDefault(double reset_time, bool align_to_start_of_day_utc);

  ember::Property<int> LevelStage{1};
  ember::Property<int> ExpStage{0};
  ember::Property<int> CurrentPageScale{1};
  ember::Property<std::int64_t> EventEndUtcTicks{0};

  DESCRIBE(WheelOfFortuneData, void, LevelStage, ExpStage, CurrentPageScale, EventEndUtcTicks)
};

}  // namespace emberwall
