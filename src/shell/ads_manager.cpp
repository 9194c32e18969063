/*
 * Carries ad requests from the game to the ads service and brings the service's events back to the
 * caller's callbacks. Awake takes the default config and may call Init, which registers this
 * object for events and loads the first ads once the service has started. A show request parks its
 * callbacks in members; they are run by the service's later events, or at once when no ad is
 * shown. Load, failure and close events keep the next ad coming, with a separate retry counter for
 * rewarded and interstitial ads.
 */
#include "shell/ads_manager.h"

#include <algorithm>
#include <cmath>

#include "engine/async/waits.h"
#include "engine/core/engine.h"
#include "foundation/error_reporting.h"
#include "platform/platform_services.h"
#include "shell/ads_analytics.h"

namespace emberwall {
namespace {

using ember::platform::AdKind;

std::optional<AdsConfig>& DefaultConfig() {
  static std::optional<AdsConfig> config = AdsConfig::Desktop();
  return config;
}

std::function<bool()>& RemoveAdsSource() {
  static std::function<bool()> source;
  return source;
}

// The id accessors return references, so the empty result needs a string that outlives the call.
const std::string& Empty() {
  static const std::string empty;
  return empty;
}

// Runs a callback taken out of its slot first, so that it may start the next request.
void RunTaken(std::function<void()>& slot) {
  auto call = std::move(slot);
  // A moved-from std::function has an unspecified value, so the slot is emptied explicitly.
  slot = nullptr;
  if (call) call();
}

}  // namespace

AdsConfig AdsConfig::Desktop() {
  AdsConfig config;
  config.androidInterstitialAdUnitId = "house-interstitial";
  config.androidRewardedAdUnitId = "house-rewarded";
  return config;
}

void AdsManager::SetDefaultConfig(std::optional<AdsConfig> config) { DefaultConfig() = std::move(config); }
void AdsManager::SetRemoveAdsSource(std::function<bool()> source) { RemoveAdsSource() = std::move(source); }

ember::platform::AdsService& AdsManager::Service() const {
  return ember::Engine::Current().Service<ember::platform::PlatformServices>().Ads();
}

void AdsManager::Awake() {
  // Only a manager that has already registered wins; one that is found but has not woken yet does
  // not push this one out.
  if (AdsManager* live = Find(); live && live != this && live->registered_) {
    GetNode().Destroy();
    return;
  }
  registered_ = true;
  config_ = DefaultConfig();
  if (config_ && config_->initializeOnAwake) Init();
}

void AdsManager::OnDestroy() {
  // A duplicate destroyed in Awake never registered, so it leaves the live manager's event
  // registration alone.
  if (registered_ && (initializing_ || initialized_)) Service().SetEvents(nullptr);
}

void AdsManager::Init() {
  if (initializing_ || initialized_ || !config_) return;
  initializing_ = true;
  // Registered before Initialize, so events raised during the start already reach this manager.
  Service().SetEvents(this);
  // The service may answer after this manager is gone; the reference is then empty and the answer
  // is ignored.
  ember::Ref<AdsManager> self(*this);
  Service().Initialize([self] {
    if (!self) return;
    AdsManager& manager = *self.Get();
    manager.initializing_ = false;
    // Must be set before the loads and the banner below, which do nothing while it is false.
    manager.initialized_ = true;
    manager.LoadInterstitial();
    manager.LoadRewardedAd();
    manager.CreateBannerIfNeeded();
  });
}

// Forgets a pending request without running its callbacks; the service registration and the banner
// stay as they are.
void AdsManager::CleanUp() {
  on_interstitial_closed_ = nullptr;
  on_rewarded_ = nullptr;
  on_rewarded_closed_ = nullptr;
  rewarded_placement_.clear();
  rewarded_completed_ = false;
}

const std::string& AdsManager::InterstitialAdUnitId() const {
  return config_ ? config_->androidInterstitialAdUnitId : Empty();
}
const std::string& AdsManager::RewardedAdUnitId() const {
  return config_ ? config_->androidRewardedAdUnitId : Empty();
}
const std::string& AdsManager::BannerAdUnitId() const {
  return config_ ? config_->androidBannerAdUnitId : Empty();
}

// With no source set, the privilege counts as inactive.
bool AdsManager::IsRemoveAdsPrivilegeActive() const {
  const auto& source = RemoveAdsSource();
  return source && source();
}

bool AdsManager::IsRewardedReady() const {
  // True even before initialisation, because ShowRewarded pays privileged players without touching
  // the service.
  if (IsRemoveAdsPrivilegeActive()) return true;
  return initialized_ && HasRewardedId() && Service().IsReady(AdKind::Rewarded, RewardedAdUnitId());
}

bool AdsManager::IsInterstitialReady() const {
  return initialized_ && HasInterstitialId() &&
         Service().IsReady(AdKind::Interstitial, InterstitialAdUnitId());
}

// Ends in one of three ways: a privileged player is paid and closed at once, a ready ad is shown
// and its events finish the request, or the request closes unpaid while a new load starts. The
// callbacks are stored first because PayReward and CloseRewarded take them from the members.
void AdsManager::ShowRewarded(std::function<void()> on_rewarded, std::function<void()> on_closed,
                              std::string placement) {
  on_rewarded_ = std::move(on_rewarded);
  on_rewarded_closed_ = std::move(on_closed);
  rewarded_placement_ = std::move(placement);
  rewarded_completed_ = false;
  AdsAnalytics::TrackRewarded(RewardedEventType::Click, rewarded_placement_);
  if (IsRemoveAdsPrivilegeActive()) {
    PayReward();
    CloseRewarded();
    return;
  }
  if (IsRewardedReady()) {
    AdsAnalytics::TrackRewarded(RewardedEventType::Show, rewarded_placement_);
    Service().Show(AdKind::Rewarded, RewardedAdUnitId(), rewarded_placement_);
    return;
  }
  AdsAnalytics::TrackRewarded(RewardedEventType::NotReady, rewarded_placement_);
  LoadRewardedAd();
  CloseRewarded();
}

void AdsManager::PayReward() {
  // Set before the callback runs, so a repeated reward event for this request pays nothing more.
  rewarded_completed_ = true;
  auto reward = std::move(on_rewarded_);
  on_rewarded_ = nullptr;
  AdsAnalytics::TrackRewarded(RewardedEventType::Reward, rewarded_placement_);
  if (reward) reward();
}

// Everything is cleared before the callback runs, so that it may start the next request. Dropping
// on_rewarded_ keeps a reward from being paid after the close.
void AdsManager::CloseRewarded() {
  auto closed = std::move(on_rewarded_closed_);
  on_rewarded_closed_ = nullptr;
  on_rewarded_ = nullptr;
  rewarded_placement_.clear();
  if (closed) closed();
}

void AdsManager::ShowInterstitial(std::function<void()> on_closed, std::string placement) {
  ErrorReportingService::WatchCrashCandidate(
      "AdsManager.ShowInterstitial",
      placement.empty() ? std::string("Showing interstitial") : "Showing interstitial:" + placement);
  ErrorReportingService::SetContext("ads_placement",
                                    placement.empty() ? std::string_view("none") : placement);
  on_interstitial_closed_ = std::move(on_closed);
  // When interstitials are disabled or none is ready, on_closed runs at once, so the caller's flow
  // goes on. After a real show it waits for the hidden or display-failed event.
  if (!config_ || !config_->disableInterstitial) {
    if (IsInterstitialReady()) {
      Service().Show(AdKind::Interstitial, InterstitialAdUnitId(), placement);
      return;
    }
    LoadInterstitial();
  }
  CloseInterstitial();
}

void AdsManager::CloseInterstitial() { RunTaken(on_interstitial_closed_); }

void AdsManager::LoadInterstitial() {
  if (initialized_ && HasInterstitialId()) Service().Load(AdKind::Interstitial, InterstitialAdUnitId());
}

void AdsManager::LoadRewardedAd() {
  if (initialized_ && HasRewardedId()) Service().Load(AdKind::Rewarded, RewardedAdUnitId());
}

void AdsManager::CreateBannerIfNeeded() {
  if (banner_created_ || !initialized_ || !HasBannerId()) return;
  Service().CreateBanner(BannerAdUnitId(), config_->bannerPosition == BannerAdPosition::TopCenter,
                         config_->bannerBackgroundColor);
  // A new banner is kept hidden until ShowBanner asks for it.
  Service().HideBanner(BannerAdUnitId());
  banner_created_ = true;
}

void AdsManager::ShowBanner() {
  if (!initialized_ || !HasBannerId()) return;
  // Makes the banner again if DestroyBanner removed it.
  CreateBannerIfNeeded();
  Service().ShowBanner(BannerAdUnitId());
}

void AdsManager::HideBanner() {
  if (HasBannerId()) Service().HideBanner(BannerAdUnitId());
}

void AdsManager::DestroyBanner() {
  if (!banner_created_) return;
  Service().DestroyBanner(BannerAdUnitId());
  banner_created_ = false;
}

double AdsManager::RetryDelaySeconds(int attempts, int maxRetryPower) {
  // With a power of 6 the waits are 2, 4, 8, 16, 32 and 64 seconds, then stay at 64. A negative
  // power counts as 0, giving 1 second.
  return std::pow(2.0, std::min(attempts, std::max(maxRetryPower, 0)));
}

void AdsManager::OnAdLoaded(AdKind kind) {
  (kind == AdKind::Rewarded ? rewarded_retry_attempt_ : interstitial_retry_attempt_) = 0;
}

void AdsManager::OnAdLoadFailed(AdKind kind) {
  int& attempts = kind == AdKind::Rewarded ? rewarded_retry_attempt_ : interstitial_retry_attempt_;
  // Counted before the delay is computed, so the first failure waits 2 seconds rather than 1.
  ++attempts;
  RetryLoad(kind, RetryDelaySeconds(attempts, config_ ? config_->maxRetryPower : 6));
}

ember::Task<> AdsManager::RetryLoad(AdKind kind, double seconds) {
  co_await ember::Delay(seconds);
  if (kind == AdKind::Rewarded) {
    LoadRewardedAd();
  } else {
    LoadInterstitial();
  }
}

void AdsManager::OnAdHidden(AdKind kind) {
  if (kind == AdKind::Interstitial) {
    LoadInterstitial();
    CloseInterstitial();
    return;
  }
  // The tracking below reads the placement, so it has to come before CloseRewarded clears it.
  LoadRewardedAd();
  if (!rewarded_completed_)
    AdsAnalytics::TrackRewarded(RewardedEventType::CloseNoReward, rewarded_placement_);
  CloseRewarded();
}

void AdsManager::OnAdDisplayFailed(AdKind kind) {
  if (kind == AdKind::Interstitial) {
    LoadInterstitial();
    CloseInterstitial();
    return;
  }
  LoadRewardedAd();
  AdsAnalytics::TrackRewarded(RewardedEventType::DisplayFailed, rewarded_placement_);
  CloseRewarded();
}

// A reward that arrives after the close is tracked under "unknown", since the placement has been
// cleared by then.
void AdsManager::OnRewardReceived() {
  // After the close the callback is already gone: the reward is tracked and runs nothing.
  if (!rewarded_completed_) PayReward();
}

}  // namespace emberwall
