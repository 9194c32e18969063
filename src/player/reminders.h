// The reminders the device shows while the game is put away (energy full again, recon rewards at their
// limit) belong to the shell; the save manager and the energy wallet reach them through these slots.
#pragma once

#include "foundation/provided.h"

namespace emberwall {

struct ScheduleRemindersTag;
struct CancelRemindersTag;
struct CancelEnergyFullReminderTag;

// Both reminders, each at the moment its meter will be full (the game is paused or quits).
using ScheduleReminders = Provided<ScheduleRemindersTag, void>;
// Both withdrawn (the game has the focus again).
using CancelReminders = Provided<CancelRemindersTag, void>;
// The energy one withdrawn (the meter is full, so there is nothing to wait for).
using CancelEnergyFullReminder = Provided<CancelEnergyFullReminderTag, void>;

}  // namespace emberwall
