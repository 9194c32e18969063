// A mode's own lobby screen as the lobby reopens it after a won run: full screen, without the resource bar.
#pragma once

#include "battle/flow/run_screens.h"
#include "lobby/home/canvas_resource.h"
#include "presentation/screens/ui_manager.h"

namespace emberwall {

template <typename Canvas>
void OpenModeLobbyScreen() {
  OpenRunScreen<Canvas>();
  if (UIManager* screens = UIManager::Find()) screens->CloseUI<CanvasResource>();
}

}  // namespace emberwall
