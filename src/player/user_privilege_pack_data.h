// The membership benefits the player owns, one privilege per id, each with its own window of UTC days: no
// ads, a higher energy maximum, more energy per restore tick, more ad-paid quick recons a day, and a bonus
// on recon gold and experience. Readers ask with today's day index, so a benefit starts and ends with its
// window.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/type_info.h"

namespace emberwall {

// The size of each benefit: the general table's values, installed when the tables load.
struct PrivilegeBonuses {
  int maxEnergy = 20;
  int energyRestore = 2;
  int quickReconAmount = 2;
  float reconRewardPercent = 20;
};

class UserPrivilegePack {
 public:
  bool IsActive(int current_day_index) const;
  bool IsPermanent() const;
  bool CanActivate(int current_day_index, int duration_days) const;
  // Days, or below 0 for good; false for 0 days or a second permanent activation.
  bool Activate(int day_index, int duration_days);

  std::string id;
  int activatedDayIndex = -1;
  int expireDayIndex = -1;

  DESCRIBE(UserPrivilegePack, void, id, activatedDayIndex, expireDayIndex)
};

class UserPrivilegePackData {
 public:
  static constexpr std::string_view RemoveAdsPrivilegeId = "RemoveAds";
  static constexpr std::string_view MaxEnergyPrivilegeId = "MaxEnergy";
  static constexpr std::string_view RefillEnergyPrivilegeId = "RefillEnergy";
  static constexpr std::string_view QuickReconAmountPrivilegeId = "QuickReconAmount";
  static constexpr std::string_view ReconRewardBonusPrivilegeId = "ReconRewardBonus";

  static PrivilegeBonuses& Bonuses();

  void Initialize() {}
  std::shared_ptr<UserPrivilegePack> GetPack(std::string_view pack_id) const;
  std::shared_ptr<UserPrivilegePack> GetOrCreatePack(std::string_view pack_id);
  bool IsActive(std::string_view pack_id, int current_day_index) const;
  bool IsRemoveAdsActive(int current_day_index) const {
    return IsActive(RemoveAdsPrivilegeId, current_day_index);
  }
  int GetMaxEnergyBonus(int current_day_index) const;
  int GetEnergyRestoreBonus(int current_day_index) const;
  int GetQuickReconAmountBonus(int current_day_index) const;
  float GetReconRewardBonusPercent(int current_day_index) const;
  bool CanActivate(std::string_view pack_id, int current_day_index, int duration_days) const;
  bool Activate(std::string_view pack_id, int day_index, int duration_days);

  std::vector<std::shared_ptr<UserPrivilegePack>> packs;

  DESCRIBE(UserPrivilegePackData, void, packs)
};

}  // namespace emberwall
