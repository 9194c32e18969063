/*
 * Answers whether a benefit runs on a given UTC day and what it is worth, and opens or extends its
 * window. The collection finds a pack by id and hands the question to it, and the pack leaves the
 * day arithmetic to day_window. Bonus readers give zero outside the window, so a caller can add
 * the result without asking first. Reading creates no pack; activating does.
 */
#include "player/user_privilege_pack_data.h"

#include "player/day_window.h"

namespace emberwall {

bool UserPrivilegePack::IsActive(int current_day_index) const {
  return !id.empty() && day_window::IsActive(activatedDayIndex, expireDayIndex, current_day_index);
}

bool UserPrivilegePack::IsPermanent() const {
  return day_window::IsPermanent(activatedDayIndex, expireDayIndex);
}

// The day plays no part: a positive length is accepted even while the pack runs, and a permanent
// one only while the pack is not permanent yet.
bool UserPrivilegePack::CanActivate(int, int duration_days) const {
  if (id.empty() || duration_days == 0) return false;
  if (duration_days > 0) return true;
  return !IsPermanent();
}

bool UserPrivilegePack::Activate(int day_index, int duration_days) {
  if (duration_days == 0) return false;
  if (duration_days < 0 && IsPermanent()) return false;
  // For a permanent activation this is the only place the start is set, so a pack that already
  // runs keeps its first day.
  if (!IsActive(day_index)) activatedDayIndex = day_index;
  if (duration_days < 0) {
    expireDayIndex = -1;
  } else {
    expireDayIndex = day_window::Extended(expireDayIndex, day_index, duration_days);
    activatedDayIndex = day_index;
  }
  return true;
}

// One mutable instance for the whole process: a write through this reference changes what the
// bonus readers below answer from then on.
PrivilegeBonuses& UserPrivilegePackData::Bonuses() {
  static PrivilegeBonuses bonuses;
  return bonuses;
}

std::shared_ptr<UserPrivilegePack> UserPrivilegePackData::GetPack(std::string_view pack_id) const {
  if (pack_id.empty()) return nullptr;
  for (const auto& pack : packs) {
    if (pack && pack->id == pack_id) return pack;
  }
  return nullptr;
}

std::shared_ptr<UserPrivilegePack> UserPrivilegePackData::GetOrCreatePack(std::string_view pack_id) {
  if (pack_id.empty()) return nullptr;
  if (auto found = GetPack(pack_id)) return found;
  auto made = std::make_shared<UserPrivilegePack>();
  made->id = std::string(pack_id);
  packs.push_back(made);
  return made;
}

bool UserPrivilegePackData::IsActive(std::string_view pack_id, int current_day_index) const {
  auto pack = GetPack(pack_id);
  return pack && pack->IsActive(current_day_index);
}

int UserPrivilegePackData::GetMaxEnergyBonus(int day) const {
  return IsActive(MaxEnergyPrivilegeId, day) ? Bonuses().maxEnergy : 0;
}

int UserPrivilegePackData::GetEnergyRestoreBonus(int day) const {
  return IsActive(RefillEnergyPrivilegeId, day) ? Bonuses().energyRestore : 0;
}

int UserPrivilegePackData::GetQuickReconAmountBonus(int day) const {
  return IsActive(QuickReconAmountPrivilegeId, day) ? Bonuses().quickReconAmount : 0;
}

float UserPrivilegePackData::GetReconRewardBonusPercent(int day) const {
  return IsActive(ReconRewardBonusPrivilegeId, day) ? Bonuses().reconRewardPercent : 0.0f;
}

bool UserPrivilegePackData::CanActivate(std::string_view pack_id, int current_day_index,
                                        int duration_days) const {
  if (pack_id.empty() || duration_days == 0) return false;
  auto pack = GetPack(pack_id);
  // A pack the player has never had can take any length but 0, since Activate creates it.
  if (!pack || duration_days > 0) return true;
  return !pack->IsPermanent();
}

bool UserPrivilegePackData::Activate(std::string_view pack_id, int day_index, int duration_days) {
  auto pack = GetOrCreatePack(pack_id);
  return pack && pack->Activate(day_index, duration_days);
}

}  // namespace emberwall
