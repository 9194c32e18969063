/*
 * Gathers the quads of the enabled world renderers into one draw list and answers which camera
 * views them. Renderers and cameras join on enable and leave on disable, and a hook on the Draw
 * phase runs Collect while collecting is on. Collect empties the list first, so it holds one pass
 * at a time; order on screen rests on the key each renderer computes from its layer and order.
 */
#include "engine/scene/world_draw.h"

#include "engine/core/engine.h"
#include "engine/core/error.h"
#include "engine/render/layers.h"
#include "engine/scene/camera.h"

namespace ember::scene {

render::SortKey WorldRenderer::Key() const {
  std::int32_t value = 0;
  if (!render::LayerByName(layer, value)) {
    char* end = nullptr;
    long number = std::strtol(layer.c_str(), &end, 10);
    // The whole text must be a number: "12" passes, "12a" stops at the "a" and throws. Empty text
    // needs its own check, since strtol ends at the terminator there too.
    if (layer.empty() || *end != '\0')
      throw ContentError(
          GetNode().Path(), "layer",
          "a sorting layer name (background, ground, shadows, characters, effects, overlay) or a "
          "number, found '" +
              layer + "'");
    value = static_cast<std::int32_t>(number);
  }
  return {value, order};
}

void WorldRenderer::OnEnable() { WorldDraw::Current().Add(*this); }
void WorldRenderer::OnDisable() { WorldDraw::Current().Remove(*this); }

WorldDraw::WorldDraw(Engine& engine) {
  engine.AddPhaseHook(Phase::Draw, [this] {
    if (collecting_) Collect(list_);
  });
}

WorldDraw& WorldDraw::Current() { return Engine::Current().Service<WorldDraw>(); }

void WorldDraw::Collect(render::DrawList& out) {
  out.Clear();
  renderers_.ForEach([&](WorldRenderer& renderer) {
    if (!renderer.IsActiveAndEnabled() || renderer.IsDestroying()) return;
    // A bad layer or unknown sprite is reported for its own renderer, and the rest are still
    // drawn.
    try {
      renderer.Draw(out);
    } catch (...) {
      ReportCurrentException("Draw of " + std::string(renderer.Type().name) + " on " +
                             renderer.GetNode().Path());
    }
  });
}

void WorldDraw::Add(Camera& camera) { cameras_.Add(camera); }
void WorldDraw::Remove(Camera& camera) { cameras_.Remove(camera); }

Camera* WorldDraw::MainCamera() const {
  return cameras_.FindIf([](Camera& camera) { return camera.main && camera.IsActiveAndEnabled(); });
}

render::Camera WorldDraw::View() const {
  if (Camera* camera = MainCamera()) return camera->View();
  // With no main camera the view is a default one, so callers need no null check.
  return render::Camera{};
}

Camera* Camera::Main() { return WorldDraw::Current().MainCamera(); }

render::Camera Camera::View() const {
  render::Camera view;
  view.SetViewSize(view_size);
  view.zoom = zoom;
  // The shake is added to the view alone; the node itself does not move.
  view.position = GetNode().WorldPosition() + shake_;
  return view;
}

void Camera::OnEnable() { WorldDraw::Current().Add(*this); }
void Camera::OnDisable() { WorldDraw::Current().Remove(*this); }

}  // namespace ember::scene
