/*
 * Counts hero level resets by method and clears the ad count when the UTC day index moves forward.
 */
#include "player/user_hero_level_reset_data.h"

#include "foundation/time_manager_utc.h"

namespace emberwall {

void UserHeroLevelResetData::EnsureDailyResetDay() {
  if (LastDailyResetDayIndex < 0) {
    LastDailyResetDayIndex = TimeManagerUTC::ToDayIndexUtc();
    return;
  }
  TryResetDailyCount();
}

// With day 100 stored, days 99 and 100 change nothing and day 101 clears the ad count.
bool UserHeroLevelResetData::TryResetDailyCount() {
  int today = TimeManagerUTC::ToDayIndexUtc();
  // Only a later day refills: a clock set back and forward again gives a day's ad resets once.
  if (today <= LastDailyResetDayIndex) return false;
  LastDailyResetDayIndex = today;
  AdsCount = 0;
  return true;
}

// Returns the stored count without checking the day, so call TryResetDailyCount first when today's
// ad count matters.
int UserHeroLevelResetData::GetResetCount(EHeroLevelResetMethod method) const {
  switch (method) {
    case EHeroLevelResetMethod::Free: return FreeCount;
    case EHeroLevelResetMethod::Ads: return AdsCount;
    case EHeroLevelResetMethod::Currency: return CurrencyCount;
  }
  return 0;
}

void UserHeroLevelResetData::AddResetCount(EHeroLevelResetMethod method) {
  // The day is rolled before counting; otherwise the new day's first ad reset would be added to
  // the old count and wiped by the next check.
  TryResetDailyCount();
  switch (method) {
    case EHeroLevelResetMethod::Free: ++FreeCount; return;
    case EHeroLevelResetMethod::Ads: ++AdsCount; return;
    case EHeroLevelResetMethod::Currency: ++CurrencyCount; return;
  }
}

}  // namespace emberwall
