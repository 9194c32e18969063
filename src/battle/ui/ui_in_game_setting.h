// The settings bar of a run's heads-up display: pause, double speed and the hero statistics. The first
// switch to double speed in a run asks for a rewarded ad, unless the run began at double speed from the
// lobby's speed-play option; after that the button toggles freely for the rest of the run.
#pragma once

#include <string>

#include "presentation/cached_behaviour.h"
#include "presentation/ui_custom_text.h"
#include "shell/rewarded_ad_offer.h"

namespace ember::ui {
class Button;
class Image;
class Label;
}  // namespace ember::ui

namespace emberwall {

class UIInGameSetting final : public CachedBehaviour {
 public:
  ember::Ref<ember::Node> goX2;
  ember::Ref<ember::ui::Button> btnX2Speed, btnPause, btnStat;
  ember::Ref<ember::ui::Image> imgX2Speed;
  ember::Ref<ember::Node> imgNormalSpeed, imgNormalSpeedAds, goImgX2;
  std::string sprX2Active, sprX2Inactive;
  ember::Ref<ember::ui::Label> txtGameSpeed;
  ember::Color cX2{1, 0.82f, 0.29f, 1};

  void OnClickPause();
  void OnClickDoubleSpeed();
  void OnClickStat();
  void ToggleDoubleSpeed();
  void RefreshSpeedUI();
  void SetTexGameSpeed(ember::Color colour);
  void ApplyFeatureGates();
  void SetUIForTutorial();

  bool IsFirstSpeedAds() const { return _isFirstSpeedAds; }

 protected:
  void Start() override;

 private:
  bool _isFirstSpeedAds = true;
  RewardedAdOffer _speedAd;

 public:
  static void DescribeMore(ember::TypeInfo& info);
  DESCRIBE(UIInGameSetting, CachedBehaviour, sprX2Active, sprX2Inactive, cX2)
};

}  // namespace emberwall
