// The battlefield's orthographic camera. The world is the x-y plane, y up, 64 pixels to the unit, x = 0 in
// the middle. The camera shows the UI rectangle's area of the world around its position: at zoom 1 one
// reference pixel is one world pixel, so a 1080 px wide UI shows 16.875 units across.
#pragma once

#include "engine/core/math.h"

namespace ember::render {

class UiSpace;

class Camera {
 public:
  Vec2 position{0, 0};  // world units: the centre of the view
  float zoom = 1;       // above 1 magnifies

  // The area it fills, in reference pixels (normally the UI rectangle's size).
  void SetViewSize(Vec2 reference_px) { view_ = reference_px; }
  Vec2 ViewSize() const { return view_; }
  // Sets the zoom so that `units` of world fill the view's width.
  void FitWidth(float units) { zoom = view_.x / (units * kPixelsPerUnit); }
  Vec2 WorldSize() const { return view_ / (kPixelsPerUnit * zoom); }
  Box VisibleWorld() const { return Box::Around(position, WorldSize()); }

  // View space is reference pixels with the origin at the view's bottom-left: the same as UI space.
  Vec2 WorldToView(Vec2 world) const;
  Vec2 ViewToWorld(Vec2 view) const;
  Vec2 WorldToWindow(Vec2 world, const UiSpace& ui) const;
  Vec2 WindowToWorld(Vec2 window_px, const UiSpace& ui) const;
  Affine ToClip() const;  // world units to GL clip space over the view

 private:
  Vec2 view_{1080, 1920};
};

}  // namespace ember::render
