/*
 * Schedules local reminders for the moment energy is full and the moment recon rewards reach their
 * limit. For each, a replaceable source reads the save, a Get function turns that state into a UTC
 * time, and ScheduleReminder replaces the earlier notification. The id of the pending notification
 * is kept in the preferences, which is how CancelReminder finds it, even in a later session. Hooks
 * registered during static initialisation let the player code schedule and cancel without calling
 * this code directly.
 */
#include "shell/notification_services.h"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "foundation/time_manager_utc.h"
#include "platform/local_notifications.h"
#include "platform/platform_services.h"
#include "platform/preferences.h"
#include "player/meta_rules.h"
#include "player/recon_data.h"
#include "player/reminders.h"
#include "player/user_data.h"
#include "player/user_data_manager.h"
#include "player/user_resource.h"
#include "player/user_resource_data.h"
#include "player/user_tutorial_data.h"

namespace emberwall {
namespace {

using ember::platform::LocalNotifications;
using ember::platform::NotificationChannel;
using ember::platform::Preferences;
using ember::platform::ScheduledNotification;

// Fixed texts of one kind of reminder, plus whether its channel has been registered. The
// preferences key must differ between reminders, or one would cancel the other's notification.
struct Reminder {
  NotificationChannel channel;
  const char* title;
  const char* text;
  const char* preferences_key;
  bool initialised = false;
};

Reminder& EnergyReminder() {
  // A function-local static is built on first use and keeps its initialised mark between calls.
  static Reminder reminder{
      {"energy_restore", "Energy Restore", "Notifications when energy is fully restored.", 3},
      "Energy is full",
      "Your energy has fully recovered. Time to defend again.",
      EnergyFullNotificationService::kPreferencesKey};
  return reminder;
}

Reminder& ReconReminder() {
  static Reminder reminder{
      {"recon_full", "Recon Rewards", "Notifications when recon rewards reach the limit.", 3},
      "Recon rewards are ready",
      "Your recon rewards have reached the limit. Claim them now.",
      ReconFullNotificationService::kPreferencesKey};
  return reminder;
}

UserData* TheSave() {
  UserDataManager* manager = UserDataManager::Find();
  return manager ? manager->GetUserData() : nullptr;
}

// The energy meter of the save, when there is one.
std::optional<EnergyRefillState> EnergyOfTheSave() {
  UserData* data = TheSave();
  if (!data || !data->ResourceData) return std::nullopt;
  UserResourceData& wallet = *data->ResourceData;
  const auto& held = wallet.gameResources;
  // Null entries in the wallet are skipped. Without an energy entry the amount is reported as 0
  // and has_energy as false, which later yields no due time.
  bool has_energy = std::any_of(held.begin(), held.end(), [](const GameResourcePtr& item) {
    return item && item->IsType(EResourceType::Energy);
  });
  return EnergyRefillState{.current_energy = has_energy ? wallet.Energy().ToDouble() : 0,
                           .max_energy = wallet.maxEnergy,
                           .energy_per_step = wallet.energyRegen,
                           .refill_period_seconds = MetaRules::Current().energy.timeRestoreEnergy,
                           .refill_start = wallet.timeSavedRestoreEnergy,
                           .has_energy = has_energy};
}

// The recon window of the save, when there is one.
std::optional<ReconState> ReconOfTheSave() {
  UserData* data = TheSave();
  if (!data || !data->ReconData) return std::nullopt;
  // Missing tutorial data counts as locked, so no recon reminder is scheduled then.
  return ReconState{
      .is_full = UserResource::IsFullyRecon(),
      .unlocked = data->TutorialData && data->TutorialData->IsFeatureUnlocked(EFeatureUnlock::Recon),
      .end_time = data->ReconData->ReconEndTime};
}

std::function<std::optional<EnergyRefillState>()>& EnergySource() {
  // Starts out reading the save; SetSource replaces the function through the returned reference.
  static std::function<std::optional<EnergyRefillState>()> source = EnergyOfTheSave;
  return source;
}

std::function<std::optional<ReconState>()>& ReconSource() {
  static std::function<std::optional<ReconState>()> source = ReconOfTheSave;
  return source;
}

ember::platform::PlatformServices& Platform() {
  return ember::Engine::Current().Service<ember::platform::PlatformServices>();
}

void CancelReminder(const Reminder& reminder) {
  // Without an engine there are no platform services to ask, so the call does nothing.
  if (!ember::Engine::Exists()) return;
  Preferences& preferences = Platform().Prefs();
  // The default of -1 stands for "nothing stored", and a negative id is treated the same way.
  std::int64_t id = preferences.GetInt(reminder.preferences_key, -1);
  if (id < 0) return;
  LocalNotifications& notifications = Platform().Notifications();
  // The notification may still be waiting or may already be on display, so both are dealt with
  // before its id is forgotten.
  notifications.CancelScheduled(static_cast<int>(id));
  notifications.RemoveShown(static_cast<int>(id));
  preferences.DeleteKey(reminder.preferences_key);
  preferences.Save();
}

void ScheduleReminder(Reminder& reminder, std::optional<DateTime> due_utc) {
  if (!ember::Engine::Exists()) return;
  // No due time, or one that is not in the future, means the reminder no longer applies, so the
  // old one is withdrawn too.
  if (!due_utc || TimeManagerUTC::NormalizeToUtc(*due_utc) <= DateTime::UtcNow()) {
    CancelReminder(reminder);
    return;
  }
  LocalNotifications& notifications = Platform().Notifications();
  // Registering the channel and asking for permission wait until there is a reminder to schedule,
  // so the player is not asked earlier.
  if (!reminder.initialised) {
    notifications.RegisterChannel(reminder.channel);
    notifications.RequestPermission();
    reminder.initialised = true;
  }
  // Must come before the new id is stored: overwriting the old id would leave its notification
  // beyond the reach of a later cancel.
  CancelReminder(reminder);
  ScheduledNotification notification;
  notification.channel = reminder.channel.id;
  notification.title = reminder.title;
  notification.text = reminder.text;
  // The due time is handled in UTC up to here, while the notification takes local ticks.
  notification.fire_local_ticks = TimeManagerUTC::NormalizeToUtc(*due_utc).ToLocalTime().ticks;
  notification.auto_cancel = true;
  int id = notifications.Send(std::move(notification));
  Preferences& preferences = Platform().Prefs();
  preferences.SetInt(reminder.preferences_key, id);
  // Saved at once, so the id is still there to cancel with if the game closes soon after.
  preferences.Save();
}

void ScheduleBoth() {
  EnergyFullNotificationService::ScheduleEnergyFullNotification();
  ReconFullNotificationService::ScheduleReconFullNotification();
}

void CancelBoth() {
  EnergyFullNotificationService::CancelEnergyFullNotification();
  ReconFullNotificationService::CancelReconFullNotification();
}

// The comma expression registers the three hooks while statics are initialised; the constant
// exists only to make that happen.
[[maybe_unused]] const bool kRemindsThePlayer =
    (ScheduleReminders::Provide(&ScheduleBoth), CancelReminders::Provide(&CancelBoth),
     CancelEnergyFullReminder::Provide(&EnergyFullNotificationService::CancelEnergyFullNotification), true);

}  // namespace

void EnergyFullNotificationService::SetSource(std::function<std::optional<EnergyRefillState>()> source) {
  // An empty function restores the reader of the save, so the stored source stays callable.
  EnergySource() = source ? std::move(source) : EnergyOfTheSave;
}

std::optional<DateTime> EnergyFullNotificationService::GetFullEnergyUtc(
    const std::optional<EnergyRefillState>& data) {
  // Ruling out a step of zero or less here keeps the division below valid.
  if (!data || data->max_energy <= 0 || data->energy_per_step <= 0 || !data->has_energy) return std::nullopt;
  // Only whole points count: 4.9 is treated as 4.
  double current = std::floor(data->current_energy);
  if (current >= data->max_energy || data->refill_period_seconds <= 0 || !data->refill_start)
    return std::nullopt;
  // With a maximum of 30, 12.7 held, 5 a step and a 300-second period: 12 counts, 18 are missing,
  // 3.6 steps round up to 4, and energy is full 1200 seconds after the refill start.
  double missing = data->max_energy - current;
  double steps = std::ceil(missing / data->energy_per_step);
  DateTime full =
      TimeManagerUTC::NormalizeToUtc(*data->refill_start)
          .AddTicks(static_cast<std::int64_t>(std::llround(data->refill_period_seconds * steps * 1e7)));
  DateTime now = DateTime::UtcNow();
  // The refill time may have passed while the stored energy is still short. One second from now is
  // given then, because ScheduleReminder would take a past time as a reason to cancel.
  return full > now ? full : now.AddTicks(TimeSpan::kTicksPerSecond);
}

void EnergyFullNotificationService::ScheduleEnergyFullNotification() {
  const auto& source = EnergySource();
  std::optional<EnergyRefillState> data = source ? source() : std::nullopt;
  if (!data) return;  // no save: nothing to schedule or cancel
  // Energy that is already full gives no due time, and passing that on withdraws the old reminder.
  ScheduleReminder(EnergyReminder(), GetFullEnergyUtc(data));
}

void EnergyFullNotificationService::CancelEnergyFullNotification() { CancelReminder(EnergyReminder()); }
// Makes the next scheduling register the channel and ask for permission again; a pending
// notification is left alone.
void EnergyFullNotificationService::Reset() { EnergyReminder().initialised = false; }

void ReconFullNotificationService::SetSource(std::function<std::optional<ReconState>()> source) {
  ReconSource() = source ? std::move(source) : ReconOfTheSave;
}

std::optional<DateTime> ReconFullNotificationService::GetFullReconUtc(const std::optional<ReconState>& data) {
  // A full window or one without an end time yields nothing, which the scheduler turns into a
  // cancel.
  if (!data || data->is_full || !data->end_time) return std::nullopt;
  DateTime end = TimeManagerUTC::NormalizeToUtc(*data->end_time);
  // Unlike energy, a time already past is not moved forward, so it also leads to a cancel.
  return end > DateTime::UtcNow() ? std::optional<DateTime>(end) : std::nullopt;
}

void ReconFullNotificationService::ScheduleReconFullNotification() {
  const auto& source = ReconSource();
  std::optional<ReconState> data = source ? source() : std::nullopt;
  // While recon is locked nothing is changed, and a reminder stored earlier stays as it is.
  if (!data || !data->unlocked) return;
  ScheduleReminder(ReconReminder(), GetFullReconUtc(data));
}

void ReconFullNotificationService::CancelReconFullNotification() { CancelReminder(ReconReminder()); }
void ReconFullNotificationService::Reset() { ReconReminder().initialised = false; }

}  // namespace emberwall
