// The battlefield's camera as a node: orthographic, 64 pixels to the unit, x = 0 in the middle, looking at
// its node's world position. The main camera (the first enabled one marked main) decides what the world's
// draw list shows; it turns window points into world points for taps on the field and back, and carries a
// shake offset that feedbacks set.
#pragma once

#include "engine/core/component.h"
#include "engine/render/camera.h"

namespace ember::render {
class UiSpace;
}

namespace ember::scene {

class Camera final : public Component {
 public:
  float zoom = 1;              // above 1 magnifies
  Vec2 view_size{1080, 1920};  // reference pixels it fills: the UI rectangle's size
  bool main = true;

  // The engine's main camera, or null.
  static Camera* Main();
  render::Camera View() const;

  Vec2 WindowToWorld(Vec2 window_px, const render::UiSpace& ui) const {
    return View().WindowToWorld(window_px, ui);
  }
  Vec2 WorldToWindow(Vec2 world, const render::UiSpace& ui) const { return View().WorldToWindow(world, ui); }
  // View space is reference pixels from the view's bottom-left, as UI space.
  Vec2 ViewToWorld(Vec2 view) const { return View().ViewToWorld(view); }
  Vec2 WorldToView(Vec2 world) const { return View().WorldToView(world); }

  // World units added to the position while shaking; feedbacks set it and take it back.
  Vec2 ShakeOffset() const { return shake_; }
  void SetShakeOffset(Vec2 offset) { shake_ = offset; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  Vec2 shake_{0, 0};

  DESCRIBE(Camera, Component, zoom, view_size, main)
};

}  // namespace ember::scene
