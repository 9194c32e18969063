// AdsManager runs the game's ads: it starts the ads service, keeps one rewarded and one interstitial ad
// loaded (retrying a failed load after 2, 4, 8... seconds, capped), and shows one for a named placement
// such as "revive" or "daily_login_x2". The caller hears the outcome through its callbacks: onRewarded at
// most once and only before the close, onClosed exactly once per request. A player with the RemoveAds
// privilege gets every reward without an ad. Interstitials are off unless the config turns them on.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/async/task.h"
#include "foundation/singleton.h"
#include "platform/ads.h"

namespace emberwall {

enum class BannerAdPosition : int { TopCenter = 0, BottomCenter = 1 };

struct AdsConfig {
  bool initializeOnAwake = true;
  bool disableInterstitial = true;
  int maxRetryPower = 6;
  std::string androidInterstitialAdUnitId;
  std::string androidRewardedAdUnitId;
  std::string androidBannerAdUnitId;
  BannerAdPosition bannerPosition = BannerAdPosition::BottomCenter;
  std::uint32_t bannerBackgroundColor = 0;  // 0xRRGGBBAA

  // The desktop's house ads: rewarded and interstitial units, no banner.
  static AdsConfig Desktop();
};

class AdsManager : public Singleton<AdsManager>, private ember::platform::AdEvents {
 public:
  // The config a new manager starts with (the desktop's by default); none means no ad unit ids and no
  // initialisation. Set it before the manager is made.
  static void SetDefaultConfig(std::optional<AdsConfig> config);
  // Whether the player owns the active RemoveAds privilege today; the save's privilege packs answer.
  static void SetRemoveAdsSource(std::function<bool()> source);

  void Init() override;
  void CleanUp() override;

  bool IsInitialized() const { return initialized_; }
  bool HasConfig() const { return config_.has_value(); }
  const std::string& InterstitialAdUnitId() const;
  const std::string& RewardedAdUnitId() const;
  const std::string& BannerAdUnitId() const;
  bool HasInterstitialId() const { return !InterstitialAdUnitId().empty(); }
  bool HasRewardedId() const { return !RewardedAdUnitId().empty(); }
  bool HasBannerId() const { return !BannerAdUnitId().empty(); }
  bool IsRemoveAdsPrivilegeActive() const;
  bool IsRewardedReady() const;
  bool IsInterstitialReady() const;

  void ShowRewarded(std::function<void()> on_rewarded, std::function<void()> on_closed,
                    std::string placement);
  void ShowInterstitial(std::function<void()> on_closed, std::string placement);
  void LoadInterstitial();
  void LoadRewardedAd();
  void ShowBanner();
  void HideBanner();
  void DestroyBanner();

  // The next retry's wait after `attempts` failed loads in a row, in seconds of game time.
  static double RetryDelaySeconds(int attempts, int maxRetryPower);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void OnAdLoaded(ember::platform::AdKind kind) override;
  void OnAdLoadFailed(ember::platform::AdKind kind) override;
  void OnAdHidden(ember::platform::AdKind kind) override;
  void OnAdDisplayFailed(ember::platform::AdKind kind) override;
  void OnRewardReceived() override;

  ember::platform::AdsService& Service() const;
  void CreateBannerIfNeeded();
  void PayReward();
  void CloseRewarded();
  void CloseInterstitial();
  ember::Task<> RetryLoad(ember::platform::AdKind kind, double seconds);

  std::optional<AdsConfig> config_;
  int interstitial_retry_attempt_ = 0;
  int rewarded_retry_attempt_ = 0;
  bool initializing_ = false;
  bool initialized_ = false;
  bool banner_created_ = false;
  bool registered_ = false;
  std::function<void()> on_interstitial_closed_;
  std::function<void()> on_rewarded_;
  std::function<void()> on_rewarded_closed_;
  bool rewarded_completed_ = false;
  std::string rewarded_placement_;

  DESCRIBE(AdsManager, ember::Component)
};

}  // namespace emberwall
