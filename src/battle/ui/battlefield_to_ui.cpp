/*
 * Converts points between the battlefield and the UI, passing through window coordinates in both
 * directions with the UI system's current space.
 */
#include "battle/ui/battlefield_to_ui.h"

#include "engine/core/engine.h"
#include "engine/core/node.h"
#include "engine/scene/camera.h"
#include "engine/ui/rect.h"
#include "engine/ui/ui_system.h"

namespace emberwall {

ember::Vec2 BattlefieldToUi(const ember::scene::Camera* camera, ember::Vec2 world) {
  if (!camera) return world;
  const ember::render::UiSpace& ui = ember::Engine::Current().Service<ember::ui::UiSystem>().Space();
  return ui.WindowToUi(camera->WorldToWindow(world, ui));
}

ember::Vec2 UiToBattlefield(const ember::Node& uiNode) {
  const ember::scene::Camera* camera = ember::scene::Camera::Main();
  if (!camera) return {0, 0};
  const ember::render::UiSpace& ui = ember::Engine::Current().Service<ember::ui::UiSystem>().Space();
  const auto* rect = uiNode.GetComponent<ember::ui::Rect>();
  // A node with a Rect is measured by the centre of its bounds, which need not be its position;
  // other nodes give their world position.
  const ember::Vec2 centre = rect ? rect->UiBounds().Centre() : uiNode.WorldPosition();
  return camera->WindowToWorld(ui.UiToWindow(centre), ui);
}

}  // namespace emberwall
