// The lobby's notice layer: four ready-made floating notices that lobby controls flash when a tap cannot do
// what it asks. A locked feature says whether the campaign opens it, whether play in general does, or that
// it is still to come; the shop says when a bundle has reached its purchase limit.
#pragma once

#include "engine/core/object.h"
#include "presentation/screens/ui_canvas.h"

namespace emberwall {

class UINotifyText;

class CanvasNotificationMainMenu : public UICanvas {
 public:
  ember::Ref<UINotifyText> uINotifyTextDummy;          // still to come
  ember::Ref<UINotifyText> uINotifyTextPlayCampaign;   // the campaign opens it
  ember::Ref<UINotifyText> uINotifyTextLockedContent;  // play opens it
  ember::Ref<UINotifyText> uINotifyTextLimitReach;     // a bundle's purchase limit

  // The layer stays open under everything and takes no back key: the screen in front keeps it.
  void Setup() override {}

  void ShowDummyNotification() { Flash(uINotifyTextDummy); }
  void ShowPlayCampaignText() { Flash(uINotifyTextPlayCampaign); }
  void ShowLockedContent() { Flash(uINotifyTextLockedContent); }
  void ShowLimitReachText() { Flash(uINotifyTextLimitReach); }

  static void DescribeMore(ember::TypeInfo& info);
  DESCRIBE(CanvasNotificationMainMenu, UICanvas)

 private:
  // Shows one notice from its start; the others step aside, as they share one place on screen.
  void Flash(const ember::Ref<UINotifyText>& notice);
};

}  // namespace emberwall
