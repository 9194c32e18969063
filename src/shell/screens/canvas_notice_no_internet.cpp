/*
 * Wires the two buttons of the offline notice: one requests that the game quit, the other closes
 * the notice and starts a new connection check.
 */
#include "shell/screens/canvas_notice_no_internet.h"

#include "presentation/screens/application_quit.h"
#include "shell/game_service_manager.h"

namespace emberwall {

void CanvasNoticeNoInternet::DescribeMore(ember::TypeInfo& info) {
  info.fields.push_back(ember::detail::MakeField<&CanvasNoticeNoInternet::txtNotice>("txtNotice", true));
}

void CanvasNoticeNoInternet::OnInit() {
  UICanvas::OnInit();
  // Either button may be absent from the template; Lifetime ties the handler to this screen.
  if (btnLeave) btnLeave->onClick.Add(ember::Lifetime(*this), [this] { OnClickLeave(); });
  if (btnRetry) btnRetry->onClick.Add(ember::Lifetime(*this), [this] { OnClickRetryConnect(); });
}

void CanvasNoticeNoInternet::OnClickLeave() { ApplicationQuit::Request(); }

void CanvasNoticeNoInternet::OnClickRetryConnect() {
  // Closed before the check starts, so a notice the check brings up again is not shut by this
  // call.
  CloseDirectly();
  GameServiceManager::Ins().CheckInternetConnection();
}

}  // namespace emberwall
