// CanvasNoticeNoInternet tells the player the game is offline: leave quits, retry closes the notice and asks
// the service manager to check again, which shows the busy overlay while it waits and this notice again when
// still offline. Its text is the template's.
#pragma once

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "presentation/screens/ui_canvas.h"

namespace emberwall {

class CanvasNoticeNoInternet : public UICanvas {
 public:
  ember::Ref<ember::ui::Button> btnLeave;
  ember::Ref<ember::ui::Button> btnRetry;
  ember::Ref<ember::ui::Label> txtNotice;

  void OnInit() override;
  void OnClickLeave();
  void OnClickRetryConnect();
  // The text stays the template's whatever the cause.
  void SetTextNotice(int /*type*/) {}
  // Leave quits and retry checks again: neither is a close, so back does nothing while the notice is up.
  bool HoldsBackKey() const override { return true; }

  static void DescribeMore(ember::TypeInfo& info);
  DESCRIBE(CanvasNoticeNoInternet, UICanvas, btnLeave, btnRetry)
};

}  // namespace emberwall
