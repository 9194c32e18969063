// How many hero level resets the player has used, by way of paying. The free and paid counts grow for the
// life of the save; the ad count is for today only and returns to 0 on the first look on another UTC day.
#pragma once

#include "config/hero_level_reset_global_data_config.h"
#include "engine/core/type_info.h"

namespace emberwall {

class UserHeroLevelResetData {
 public:
  void Initialize() { EnsureDailyResetDay(); }
  bool Normalize() { return false; }
  // A section that never counted a day starts today; otherwise the daily reset.
  void EnsureDailyResetDay();
  // On another UTC day than the stored one: today stored, the ad count 0, true.
  bool TryResetDailyCount();
  int GetResetCount(EHeroLevelResetMethod method) const;
  void AddResetCount(EHeroLevelResetMethod method);

  int FreeCount = 0;
  int AdsCount = 0;
  int CurrencyCount = 0;
  int LastDailyResetDayIndex = -1;

  DESCRIBE(UserHeroLevelResetData, void, FreeCount, AdsCount, CurrencyCount, LastDailyResetDayIndex)
};

}  // namespace emberwall
