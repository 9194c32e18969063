// The UTC timers that the energy and recon ticks run on: a callback at a UTC moment, by id. The time
// service installs itself at start-up; tests install a fake. With none installed nothing is scheduled, and
// the ticks are credited by the offline catch-up when the game next starts or regains focus.
#pragma once

#include <functional>
#include <string>

#include "foundation/date_time.h"

namespace emberwall {

class UtcTimers {
 public:
  virtual ~UtcTimers() = default;
  // Runs `callback` once, at or after `due_utc` (also when that has passed); returns its id.
  virtual std::string ScheduleAtUtc(DateTime due_utc, std::function<void()> callback) = 0;
  virtual void Cancel(const std::string& schedule_id) = 0;

  // Null when none is installed. Not owned.
  static UtcTimers* Current();
  static void Install(UtcTimers* timers);
};

}  // namespace emberwall
