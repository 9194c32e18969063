/*
 * Wires the update notice so that every close that goes through CloseDirectly also asks the game
 * to quit, while the store button leaves the notice up.
 */
#include "shell/screens/canvas_notice_update_version.h"

#include "presentation/screens/application_quit.h"
#include "shell/game_service_manager.h"

namespace emberwall {

void CanvasNoticeUpdateVersion::OnInit() {
  UICanvas::OnInit();
  // Goes through the override below, so the button and other callers share one way out.
  if (btnLeave) btnLeave->onClick.Add(ember::Lifetime(*this), [this] { CloseDirectly(); });
  if (btnGoToStore) btnGoToStore->onClick.Add(ember::Lifetime(*this), [this] { OnClickGoToStore(); });
}

void CanvasNoticeUpdateVersion::CloseDirectly() {
  // The base close runs first, then the quit is requested.
  UICanvas::CloseDirectly();
  ApplicationQuit::Request();
}

void CanvasNoticeUpdateVersion::OnClickGoToStore() { GameServiceManager::Ins().GoToStore(); }

}  // namespace emberwall
