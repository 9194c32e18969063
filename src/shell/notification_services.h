// The two reminders the game leaves when the player puts it away: energy full again, and recon rewards at
// their limit. Each schedules one local notification at the computed UTC moment when the game pauses or
// quits, and cancels it when the game comes back or the condition no longer holds. The id of the scheduled
// notification is kept in the preferences, so a later start can still cancel it. Texts are fixed English.
// The save manager and the energy wallet reach both through the slots of player/reminders.h.
#pragma once

#include <functional>
#include <optional>

#include "foundation/date_time.h"

namespace emberwall {

// What the full-energy time is computed from: the save's resources and the refill period of the tables.
struct EnergyRefillState {
  double current_energy = 0;
  int max_energy = 0;
  int energy_per_step = 0;
  double refill_period_seconds = 0;  // seconds per step
  std::optional<DateTime> refill_start;
  bool has_energy = true;  // the save holds an energy resource
};

struct ReconState {
  bool is_full = false;
  bool unlocked = false;  // the Recon feature, from the save's tutorial section
  std::optional<DateTime> end_time;
};

class EnergyFullNotificationService {
 public:
  static constexpr const char* kChannelId = "energy_restore";
  static constexpr const char* kPreferencesKey = "EnergyFullNotification.AndroidId";

  // Where the state comes from (the save's meter unless set; null sets it back); none while there is no
  // save.
  static void SetSource(std::function<std::optional<EnergyRefillState>()> source);
  static std::optional<DateTime> GetFullEnergyUtc(const std::optional<EnergyRefillState>& data);
  static void ScheduleEnergyFullNotification();
  static void CancelEnergyFullNotification();
  // A fresh process: the channel is registered again on the next schedule.
  static void Reset();
};

class ReconFullNotificationService {
 public:
  static constexpr const char* kChannelId = "recon_full";
  static constexpr const char* kPreferencesKey = "ReconFullNotification.AndroidId";

  static void SetSource(std::function<std::optional<ReconState>()> source);
  static std::optional<DateTime> GetFullReconUtc(const std::optional<ReconState>& data);
  static void ScheduleReconFullNotification();
  static void CancelReconFullNotification();
  static void Reset();
};

}  // namespace emberwall
