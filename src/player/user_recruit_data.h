// The recruit gacha's counters: the ad-paid and free recruits left today, reset on any other UTC day (also
// an earlier one, after the clock went back), and the pity counters.
#pragma once

#include "engine/core/type_info.h"

namespace emberwall {

class UserRecruitData {
 public:
  void Initialize() { lastDailyClaimDayIndex = -1; }
  bool TryResetDaily(int recruit_ads_per_day, int recruit_free_per_day, int today);
  bool HasRecruitAds() const { return recruitAdsRemaining > 0; }
  bool HasRecruitFree() const { return recruitFreeRemaining > 0; }
  bool TryConsumeRecruitAd();
  bool TryConsumeRecruitFree();
  // True only the first time.
  bool TryClaimedFirstPity();
  // The lobby's first tutorial starts the gacha over: today's allowances and no pity.
  void TutResetData(int recruit_ads_per_day, int recruit_free_per_day, int today);

  int lastDailyClaimDayIndex = -1;
  int recruitAdsRemaining = 0;
  int recruitFreeRemaining = 0;
  bool hasClaimedFirstPity = false;
  int recruitCounter = 0;
  int pityCounter = 0;

  DESCRIBE(UserRecruitData, void, lastDailyClaimDayIndex, recruitAdsRemaining, recruitFreeRemaining,
           hasClaimedFirstPity, recruitCounter, pityCounter)
};

}  // namespace emberwall
