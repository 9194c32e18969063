/*
 * Opens and lengthens the day windows of bought event packages, keeping one record per id. Callers
 * pass in today's day index, and nothing here reads the clock or asks for a save, so both are up
 * to them.
 */
#include "player/user_event_package_data.h"

#include "player/day_window.h"

namespace emberwall {

bool UserEventPackageActivation::IsActive(int current_day_index) const {
  return !id.empty() && day_window::IsActive(activatedDayIndex, expireDayIndex, current_day_index);
}

void UserEventPackageActivation::Activate(int day_index, int duration_days) {
  if (duration_days == 0) return;
  // This matters for a permanent purchase, which returns before the day is set again below: a
  // window still running keeps its day, a lapsed one starts today.
  if (!IsActive(day_index)) activatedDayIndex = day_index;
  if (duration_days < 0) {
    expireDayIndex = -1;
    return;
  }
  expireDayIndex = day_window::Extended(expireDayIndex, day_index, duration_days);
  activatedDayIndex = day_index;  // the day of the latest purchase
}

std::shared_ptr<UserEventPackageActivation> UserEventPackageData::GetActivation(
    const std::string& package_id) const {
  if (package_id.empty()) return nullptr;
  for (const auto& record : activatedPackages) {
    if (record && record->id == package_id) return record;
  }
  return nullptr;
}

bool UserEventPackageData::IsPackageActive(const std::string& package_id, int today) const {
  auto record = GetActivation(package_id);
  return record && record->IsActive(today);
}

bool UserEventPackageData::TryActivatePackage(const std::string& package_id, int duration_days, int today) {
  if (package_id.empty() || duration_days == 0) return false;
  auto record = GetActivation(package_id);
  if (!record) {
    record = std::make_shared<UserEventPackageActivation>();
    record->id = package_id;
    activatedPackages.push_back(record);
  }
  // Only a permanent purchase stops at an active package; a timed one goes on and lengthens the
  // window.
  if (duration_days < 0 && record->IsActive(today)) return false;
  record->Activate(today, duration_days);
  return true;
}

}  // namespace emberwall
