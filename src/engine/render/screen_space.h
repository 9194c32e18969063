// Where the UI sits in the window. The UI is laid out at 1080 x 1920 reference pixels and grows in height up
// to 1080 x 2400; a window of any other shape shows that rectangle as large as fits, centred, with bars
// beside it (pillarbox) or above and below (letterbox). UI space is y up with its origin at the rectangle's
// bottom-left.
#pragma once

#include "engine/core/math.h"

namespace ember::render {

inline constexpr float kUiWidth = 1080;
inline constexpr float kUiMinHeight = 1920;
inline constexpr float kUiMaxHeight = 2400;

class UiSpace {
 public:
  UiSpace() : UiSpace(Vec2(kUiWidth, kUiMinHeight)) {}
  // `window` in pixels of the space the mapping serves: window pixels for input, drawable pixels for GL.
  explicit UiSpace(Vec2 window);

  Vec2 Size() const { return size_; }  // reference pixels
  Vec2 WindowSize() const { return window_; }
  float Scale() const { return scale_; }  // window pixels per reference pixel
  // The UI rectangle in window pixels, origin top-left, y down (as pointer positions are).
  Box RectInWindow() const { return rect_; }
  bool HasBars() const;

  Vec2 WindowToUi(Vec2 window_px) const;
  Vec2 UiToWindow(Vec2 ui_px) const;
  // Reference pixels to GL clip space over the UI rectangle (the renderer sets the viewport to that
  // rectangle).
  Affine ToClip() const;

 private:
  Vec2 window_;
  Vec2 size_;
  float scale_ = 1;
  Box rect_;
};

}  // namespace ember::render
