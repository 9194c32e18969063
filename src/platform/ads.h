// Ads: a rewarded ad is the price of many free extras (double speed, a revive, a second claim), and an
// interstitial may stand between a run's end and the lobby. The service loads an ad by unit id, says when
// it is ready, shows it for a named placement and tells its events: loaded, load failed, hidden, display
// failed and, for a rewarded ad, reward received.
//
// On the desktop the ad is a house card of our own: a 3 s countdown in real time (it runs while the game is
// paused behind it); at zero a rewarded card pays its reward and then closes. Closed early, it pays nothing.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/type_info.h"
#include "engine/ui/label.h"

namespace ember::platform {

enum class AdKind { Interstitial, Rewarded };

// Told by the service, on the main thread; possibly inside the call that caused it.
class AdEvents {
 public:
  virtual void OnAdLoaded(AdKind kind) = 0;
  virtual void OnAdLoadFailed(AdKind kind) = 0;
  virtual void OnAdHidden(AdKind kind) = 0;
  virtual void OnAdDisplayFailed(AdKind kind) = 0;
  virtual void OnRewardReceived() = 0;

 protected:
  ~AdEvents() = default;
};

class AdsService {
 public:
  virtual ~AdsService() = default;
  virtual void Initialize(std::function<void()> done) = 0;
  // Where events go; null stops them. The listener clears itself before it dies.
  virtual void SetEvents(AdEvents* events) = 0;
  virtual void Load(AdKind kind, std::string_view unit_id) = 0;
  virtual bool IsReady(AdKind kind, std::string_view unit_id) const = 0;
  virtual void Show(AdKind kind, std::string_view unit_id, std::string_view placement) = 0;
  virtual void CreateBanner(std::string_view unit_id, bool top, std::uint32_t rgba) = 0;
  virtual void ShowBanner(std::string_view unit_id) = 0;
  virtual void HideBanner(std::string_view unit_id) = 0;
  virtual void DestroyBanner(std::string_view unit_id) = 0;
};

// The card on screen. Its template binds the close button to Close(); the back key closes it too.
class HouseAdCard final : public Component {
 public:
  static constexpr double kCountdownSeconds = 3;

  Ref<ui::Label> countdown;  // optional: shows CountdownShown()

  AdKind Kind() const { return kind_; }
  const std::string& Placement() const { return placement_; }
  double SecondsLeft() const { return seconds_left_; }
  // The whole seconds still to watch, as the card shows them: 3, 2, 1, then 0.
  int CountdownShown() const;
  bool Finished() const { return finished_; }
  // The player closes the card: a rewarded card closed before zero pays nothing.
  void Close();

  static void DescribeMore(TypeInfo& info);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  friend class HouseAds;
  void End(bool rewarded);
  void ShowCountdown();

  AdKind kind_ = AdKind::Rewarded;
  std::string placement_;
  double seconds_left_ = kCountdownSeconds;
  std::weak_ptr<AdEvents*> events_;
  bool finished_ = false;
  ListenerId back_;

  DESCRIBE(HouseAdCard, Component)
};

class HouseAds final : public AdsService {
 public:
  // Builds a card under `parent`: the game's template. Without one the card is a bare node, which works
  // the same with nothing to see.
  using CardMaker = std::function<HouseAdCard&(Node& parent)>;

  HouseAds() : events_(std::make_shared<AdEvents*>(nullptr)) {}

  void SetCardMaker(CardMaker maker) { maker_ = std::move(maker); }

  void Initialize(std::function<void()> done) override {
    if (done) done();
  }
  void SetEvents(AdEvents* events) override { *events_ = events; }
  void Load(AdKind kind, std::string_view unit_id) override;
  bool IsReady(AdKind kind, std::string_view unit_id) const override;
  void Show(AdKind kind, std::string_view unit_id, std::string_view placement) override;
  // The desktop shows no banners; the calls are kept so that the game's flow is the same.
  void CreateBanner(std::string_view, bool, std::uint32_t) override {}
  void ShowBanner(std::string_view) override {}
  void HideBanner(std::string_view) override {}
  void DestroyBanner(std::string_view) override {}

 private:
  std::shared_ptr<AdEvents*> events_;  // cards hold it weakly, so a card outliving the service tells nobody
  bool loaded_[2] = {false, false};
  CardMaker maker_;
};

}  // namespace ember::platform
