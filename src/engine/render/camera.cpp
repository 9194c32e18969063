/*
 * Converts points between world, view and window space, the window pairs going through view space
 * and the UiSpace.
 */
#include "engine/render/camera.h"

#include "engine/render/screen_space.h"

namespace ember::render {

Vec2 Camera::WorldToView(Vec2 world) const {
  return (world - position) * (kPixelsPerUnit * zoom) + view_ * 0.5f;
}

Vec2 Camera::ViewToWorld(Vec2 view) const {
  return (view - view_ * 0.5f) / (kPixelsPerUnit * zoom) + position;
}

Vec2 Camera::WorldToWindow(Vec2 world, const UiSpace& ui) const { return ui.UiToWindow(WorldToView(world)); }

Vec2 Camera::WindowToWorld(Vec2 window_px, const UiSpace& ui) const {
  return ViewToWorld(ui.WindowToUi(window_px));
}

Affine Camera::ToClip() const {
  // At zoom 1 a 1080 wide view gives s.x = 128 / 1080, so a point 8.4375 units right of position
  // lands on clip x = 1.
  Vec2 s = 2.0f * kPixelsPerUnit * zoom / view_;
  return {s.x, 0, 0, s.y, -position.x * s.x, -position.y * s.y};
}

}  // namespace ember::render
