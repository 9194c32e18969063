// The revive offer when the fortress wall falls: the price of this revive (free, a resource or a rewarded
// ad), the blessings a revive brings revealed one by one with a spin, their descriptions, a countdown, and
// then the button that gives up. Reviving pays and applies every shown blessing; giving up loses the run.
// The run is paused while the offer is up.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "config/in_game_revive_blessing_global_data_config.h"
#include "engine/async/task.h"
#include "presentation/screens/canvas_tooltip.h"
#include "presentation/screens/ui_canvas.h"
#include "shell/rewarded_ad_offer.h"

namespace ember::ui {
class Button;
class Label;
class Rect;
}  // namespace ember::ui

namespace emberwall {

class InGameReviveBlessingBase;
class UIRevive;
class UIReviveDescription;
class UtilityFeedback;

class CanvasRevive : public UICanvas {
 public:
  ember::Ref<ember::ui::Button> btnRevive, btnContinue;
  ember::Ref<ember::ui::Label> txtCountdown;
  ember::Ref<ember::ui::Label> txtReviveCost;  // optional
  ember::Ref<ember::Node> container;           // optional: the layout parent of the blessing slots
  std::vector<ember::Ref<UIRevive>> listUiRevive;
  std::vector<ember::Ref<UIReviveDescription>> listUiReviveInfo;
  ember::Ref<UtilityFeedback> appearAnim, buttonAnim;
  float delayBetweenAppear = 0.3f;  // seconds of real time between two reveal steps
  float timecountdown = 3;          // seconds of real time before the give-up button comes in
  std::string mySoundId;            // played on a revive

  CanvasRevive();
  ~CanvasRevive() override;

  void OnInit() override;
  // Sets up and starts the offer for the revive the level is at; gives up at once when none is left.
  void ShowReviveOption();
  void OnClickRevive();
  void Continue();
  void TryReviveByAds();
  void TryReviveByResource();
  bool TryConsumeReviveCost();
  void Revive();
  void SetupReviveCost();
  ember::Task<> StartCountdown(float duration);
  void EnableButtonContinue();

  const std::vector<InGameReviveBlessingDataConfig>& OfferedBlessings() const {
    return _reviveBlessingConfigs;
  }
  const std::optional<ReviveOption>& Option() const { return _reviveOption; }
  bool IsShowingReviveAd() const { return _reviveAd.IsShowing(); }

 private:
  static const InGameReviveBlessingGlobalDataConfig* Data();
  ember::Task<> RevealAsync();
  ember::Task<> ShowDescriptionsAsync();
  // The first accepted choice switches both buttons off until the next offer.
  bool TakeChoice();
  void SetButtonsInteractable(bool on);

  std::optional<ReviveOption> _reviveOption;
  std::vector<InGameReviveBlessingDataConfig> _reviveBlessingConfigs;
  std::unique_ptr<InGameReviveBlessingBase> _reviveBlessingEffect;
  RewardedAdOffer _reviveAd;
  bool _isChoiceTaken = false;

 public:
  static void DescribeMore(ember::TypeInfo& info);
  DESCRIBE(CanvasRevive, UICanvas, delayBetweenAppear, timecountdown, mySoundId)
};

// A blessing's description beside the slot it belongs to.
class CanvasReviveInfo final : public CanvasTooltip {
 public:
  ember::Ref<ember::ui::Rect> rectTfContent;  // optional
  ember::Ref<ember::ui::Label> txtReviveDescription;
  ember::Vec2 _offset{0, 200};

  void ShowReviveInfo(const InGameReviveBlessingDataConfig& config, const ember::ui::Rect& sourceRect);

  static void DescribeMore(ember::TypeInfo& info);
  DESCRIBE(CanvasReviveInfo, CanvasTooltip, _offset)
};

}  // namespace emberwall
