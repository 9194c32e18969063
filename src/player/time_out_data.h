// The last moment the app was active, stored when it pauses or quits, in UTC ticks; 0 means it never ran
// before. The time service reads it at start-up to notice a clock moved while the game was away.
#pragma once

#include <cstdint>

#include "engine/core/property.h"
#include "engine/core/type_info.h"
#include "player/save_time.h"

namespace emberwall {

class TimeOutData {
 public:
  void Initialize() { lastLoginUtcTicks.Set(0); }
  DateTime GetLastLoginUtc() const { return UtcTicks(lastLoginUtcTicks.Value()); }
  void SetLastLoginUtc(const DateTime& time) { lastLoginUtcTicks.Set(time.ticks); }
  void SetNow() { SetLastLoginUtc(DateTime::UtcNow()); }

  ember::Property<std::int64_t> lastLoginUtcTicks{0};

  DESCRIBE(TimeOutData, void, lastLoginUtcTicks)
};

}  // namespace emberwall
