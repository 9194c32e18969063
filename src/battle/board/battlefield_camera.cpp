// The run's camera keeps a fixed line of the world on the screen's bottom edge and views the whole UI
// rectangle. The UI is 1080 wide and 1920 to 2400 tall and its heads-up controls hang from the bottom: so
// on a taller screen the board still sits right on them, and the extra height goes to the field above
// instead of to an empty band under the board. Drawing, taps on the board and the screens placed over the
// battlefield all read this one view.
#include "engine/core/component.h"
#include "engine/core/engine.h"
#include "engine/core/node.h"
#include "engine/core/type_info.h"
#include "engine/render/screen_space.h"
#include "engine/scene/camera.h"
#include "engine/ui/ui_system.h"

namespace emberwall {

class BattlefieldCamera final : public ember::Component {
 public:
  float bottomWorldY = -19;  // world units on the screen's bottom edge

 protected:
  void OnEnable() override { Fit(); }
  void LateUpdate() override { Fit(); }

 private:
  static constexpr float kPixelsPerUnit = 64;

  void Fit() {
    auto* camera = GetNode().GetComponent<ember::scene::Camera>();
    if (!camera) return;
    const ember::Vec2 view = ember::Engine::Current().Service<ember::ui::UiSystem>().Space().Size();
    camera->view_size = view;
    const float zoom = camera->zoom > 0 ? camera->zoom : 1;
    const ember::Vec2 at = GetNode().Position();
    GetNode().SetPosition({at.x, bottomWorldY + view.y / 2 / kPixelsPerUnit / zoom});
  }

  DESCRIBE(BattlefieldCamera, ember::Component, bottomWorldY)
};

}  // namespace emberwall
