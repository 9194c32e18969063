/*
 * Keeps the day's ad-paid and free recruit allowances and the one-time first pity claim.
 * TryResetDaily overwrites both allowances, so unused recruits are not carried over, and the
 * consume calls count them down and refuse at zero.
 */
#include "player/user_recruit_data.h"

namespace emberwall {

bool UserRecruitData::TryResetDaily(int recruit_ads_per_day, int recruit_free_per_day, int today) {
  // Only a later day refills: a clock set back and forward again gives a day's recruits once.
  if (today <= lastDailyClaimDayIndex) return false;
  recruitAdsRemaining = recruit_ads_per_day;
  recruitFreeRemaining = recruit_free_per_day;
  lastDailyClaimDayIndex = today;
  return true;
}

bool UserRecruitData::TryConsumeRecruitAd() {
  if (recruitAdsRemaining <= 0) return false;
  --recruitAdsRemaining;
  return true;
}

bool UserRecruitData::TryConsumeRecruitFree() {
  if (recruitFreeRemaining <= 0) return false;
  --recruitFreeRemaining;
  return true;
}

bool UserRecruitData::TryClaimedFirstPity() {
  if (hasClaimedFirstPity) return false;
  hasClaimedFirstPity = true;
  return true;
}

void UserRecruitData::TutResetData(int recruit_ads_per_day, int recruit_free_per_day, int today) {
  // With the stored day back at -1 the refill below goes through even when today's was already
  // given.
  lastDailyClaimDayIndex = -1;
  TryResetDaily(recruit_ads_per_day, recruit_free_per_day, today);
  recruitCounter = 0;
  pityCounter = 0;
  hasClaimedFirstPity = false;
}

}  // namespace emberwall
