// The spin banner: a skeleton-animated frame that celebrates an Epic or Legend spin with an exclamation, the
// tier and the kind of reward and the tier's chance, and, when a card result waits, opens the card choice
// once its animation ends. The banner never closes: after its animation it stands invisible and lets every
// tap through, and the next banner starts it again from hidden.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/async/task.h"
#include "foundation/enum_table.h"
#include "foundation/game_enums.h"
#include "presentation/screens/ui_canvas.h"

namespace ember::anim {
class TrackEntry;
}
namespace ember::ui {
class Label;
class SkeletonGraphic;
}  // namespace ember::ui

namespace emberwall {

class LocalizeStringEvent;
class UtilityFeedback;
struct InGameCardDataConfig;

EMBER_ENUM(EExclamations, Incredible = 0, Unbelievable = 1, Magnificent = 2, Awesome = 3, Marvelous = 4)

class CanvasNotification final : public UICanvas {
 public:
  ember::Ref<ember::Node> goNotification;
  ember::Ref<ember::ui::SkeletonGraphic> frame;  // skins "epic" and "legend", clip "reward"
  ember::Ref<ember::Node> txtGroup;
  ember::Ref<ember::ui::Label> txtExpression;
  ember::Ref<LocalizeStringEvent> txtTitleLSE;   // {0} tier, {1} kind of reward
  ember::Ref<LocalizeStringEvent> txtChanceLSE;  // {0} percent
  ember::Ref<UtilityFeedback> feedbackTextAppear;
  ember::Ref<UtilityFeedback> feedbackTextDisappear;
  float delayAutoClose = 2;

  static constexpr const char* STR_ANIM_APPEAR = "appear";
  static constexpr const char* STR_ANIM_DISAPPEAR = "disappear";

  void ShowEpicNotification(EInGameResourceType type) { ShowNotification(HeroTier::Epic, type); }
  void ShowLegendaryNotification(EInGameResourceType type) { ShowNotification(HeroTier::Legend, type); }
  // The card choice opens with these cards when the next banner ends.
  void SetUpCardSelection(std::vector<const InGameCardDataConfig*> cards);
  // Runs once when the next banner animation ends.
  void AddOnNotificationCallback(std::function<void()> action);
  // Closes the screen after `delayAutoClose` seconds of game time.
  void DelayClose();

  // The banner's animation ended (or was never there to play): the pending actions run once.
  void CompleteNotification();
  bool HasPendingCallback() const { return !_onNotificationCallback.empty(); }
  // A banner is on, or what follows it (a card choice) is still to come.
  bool IsShowingBanner() const;

 private:
  void Awake() override;
  void ShowNotification(HeroTier tier, EInGameResourceType type);
  void OnFrameEvent(const std::string& name);
  void HideBanner();
  ember::Task<void> PlayWithoutRig();

  std::vector<std::function<void()>> _onNotificationCallback;

 public:
  static void DescribeMore(ember::TypeInfo& info);
  DESCRIBE(CanvasNotification, UICanvas, goNotification, txtGroup, delayAutoClose)
};

}  // namespace emberwall
