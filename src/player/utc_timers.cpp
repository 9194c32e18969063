/*
 * Holds one process-wide pointer that Install replaces and Current hands out, null at first.
 */
#include "player/utc_timers.h"

namespace emberwall {
namespace {
UtcTimers* installed = nullptr;
}  // namespace

UtcTimers* UtcTimers::Current() { return installed; }
void UtcTimers::Install(UtcTimers* timers) { installed = timers; }

}  // namespace emberwall
