/*
 * Shows one rewarded ad on behalf of a screen and reports back only while that screen lives. The
 * reward and close callbacks share a heap flag, so the close can tell a paid ad from an abandoned
 * one.
 */
#include "shell/rewarded_ad.h"

#include <memory>

#include "presentation/widgets/floating_notification.h"
#include "shell/ads_manager.h"

namespace emberwall {

void ShowRewardedAd(ember::Ref<ember::Object> owner, bool& showing, std::string placement,
                    std::function<void()> on_rewarded) {
  if (showing) return;
  AdsManager* ads = AdsManager::Find();
  // A missing ads manager is treated like an ad that is not ready.
  if (!ads || !ads->IsRewardedReady()) {
    if (FloatingNotificationInstance* toast = FloatingNotificationInstance::Instance())
      toast->ShowNotiAdsNotAvaiable();
    return;
  }
  // Set before the ad is requested, so a close that came during the call itself would not be
  // overwritten and leave the flag stuck.
  showing = true;
  auto granted = std::make_shared<bool>(false);
  bool* flag = &showing;
  ads->ShowRewarded(
      [owner, granted, on_rewarded = std::move(on_rewarded)] {
        *granted = true;
        if (owner && on_rewarded) on_rewarded();
      },
      [owner, granted, flag] {
        // The flag lives inside the owner, so the owner must be tested before the pointer is
        // written through.
        if (!owner) return;
        *flag = false;
        if (!*granted) {
          if (FloatingNotificationInstance* toast = FloatingNotificationInstance::Instance())
            toast->ShowNotiAdsWatchedNotCompletely();
        }
      },
      std::move(placement));
}

}  // namespace emberwall
