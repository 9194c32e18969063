// The plain status screens: the busy overlay (CanvasLoading), the scene-change cover (CanvasChangeScene) and
// the offline banner (CanvasNoInternetConnection). Their look and texts are the templates'; they open and
// close like any screen.
#pragma once

#include "engine/ui/label.h"
#include "presentation/screens/ui_canvas.h"

namespace emberwall {

// The busy overlay: nothing under it answers back while it is up.
class CanvasLoading : public UICanvas {
 public:
  bool HoldsBackKey() const override { return true; }
  DESCRIBE(CanvasLoading, UICanvas)
};

class CanvasChangeScene : public UICanvas {
  DESCRIBE(CanvasChangeScene, UICanvas)
};

class CanvasNoInternetConnection : public UICanvas {
 public:
  ember::Ref<ember::ui::Label> txtLoading;
  ember::Ref<ember::ui::Label> txtDisconnect;
  DESCRIBE(CanvasNoInternetConnection, UICanvas, txtLoading, txtDisconnect)
};

}  // namespace emberwall
