// A button's offer of a rewarded ad (a revive, a doubled reward, double speed): one ad of the offer at a
// time, and the toast tells the player when no ad is ready or when the ad was closed before its reward.
// The reward callback runs at most once, before the close; it must check that its screen still lives.
#pragma once

#include <functional>
#include <memory>
#include <string>

namespace emberwall {

class RewardedAdOffer {
 public:
  RewardedAdOffer() = default;
  // A copied screen starts with no ad of its own showing.
  RewardedAdOffer(const RewardedAdOffer&) {}
  RewardedAdOffer& operator=(const RewardedAdOffer&) { return *this; }

  // Shows a rewarded ad for `placement`. False when nothing was shown: this offer's ad is still showing,
  // or none is ready (the toast says so).
  bool Show(std::string placement, std::function<void()> on_rewarded);
  bool IsShowing() const { return *showing_; }
  // Stops waiting for an ad still showing, so the next Show may start one; its reward still runs.
  void Forget() { showing_ = std::make_shared<bool>(false); }

 private:
  // Shared with the ad's callbacks, which may outlive the screen that holds the offer.
  std::shared_ptr<bool> showing_ = std::make_shared<bool>(false);
};

}  // namespace emberwall
