/*
 * Starts a rewarded ad unless this offer already has one showing, and clears the offer's flag when
 * that ad closes. The callbacks hold shared flags and never the offer itself, so they may run
 * after it is gone.
 */
#include "shell/rewarded_ad_offer.h"

#include "presentation/widgets/floating_notification.h"
#include "shell/ads_manager.h"

namespace emberwall {

bool RewardedAdOffer::Show(std::string placement, std::function<void()> on_rewarded) {
  if (*showing_) return false;
  AdsManager& ads = AdsManager::Ins();
  if (!ads.IsRewardedReady()) {
    if (FloatingNotificationInstance* toast = FloatingNotificationInstance::Instance())
      toast->ShowNotiAdsNotAvaiable();
    return false;
  }
  *showing_ = true;
  auto granted = std::make_shared<bool>(false);
  // The close callback keeps the flag of its own ad. After Forget the offer has a new flag, so the
  // old ad's late close cannot clear the one a newer ad has set.
  ads.ShowRewarded(
      [granted, on_rewarded = std::move(on_rewarded)] {
        *granted = true;
        if (on_rewarded) on_rewarded();
      },
      [showing = showing_, granted] {
        *showing = false;
        if (*granted) return;
        if (FloatingNotificationInstance* toast = FloatingNotificationInstance::Instance())
          toast->ShowNotiAdsWatchedNotCompletely();
      },
      std::move(placement));
  // True means an ad was requested, not that it paid.
  return true;
}

}  // namespace emberwall
