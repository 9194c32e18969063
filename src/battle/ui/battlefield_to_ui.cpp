#include "battle/ui/battlefield_to_ui.h"

#include "engine/core/engine.h"
#include "engine/scene/camera.h"
#include "engine/ui/ui_system.h"

namespace emberwall {

ember::Vec2 BattlefieldToUi(const ember::scene::Camera* camera, ember::Vec2 world) {
  if (!camera) return world;
  const ember::render::UiSpace& ui = ember::Engine::Current().Service<ember::ui::UiSystem>().Space();
  return ui.WindowToUi(camera->WorldToWindow(world, ui));
}

}  // namespace emberwall
