/*
 * Fits the UI rectangle into a window once, in the constructor, and derives every conversion from
 * the stored rectangle, size and scale.
 */
#include "engine/render/screen_space.h"

#include <algorithm>

namespace ember::render {

// At least one pixel each way, so a window of zero size cannot cause a division by zero.
UiSpace::UiSpace(Vec2 window) : window_(glm::max(window, Vec2(1, 1))) {
  float tall = window_.y / window_.x * kUiWidth;  // the UI height this window's shape asks for
  // A 1080 x 2160 window keeps its 2160 and fills exactly; a square one asks for 1080, gets 1920
  // and so has side bars.
  size_ = {kUiWidth, std::clamp(tall, kUiMinHeight, kUiMaxHeight)};
  scale_ = std::min(window_.x / size_.x, window_.y / size_.y);
  Vec2 shown = size_ * scale_;
  rect_.min = (window_ - shown) * 0.5f;
  rect_.max = rect_.min + shown;
}

bool UiSpace::HasBars() const {
  constexpr float kHalfPixel = 0.5f;
  return rect_.min.x >= kHalfPixel || rect_.min.y >= kHalfPixel;
}

Vec2 UiSpace::WindowToUi(Vec2 p) const {
  return {(p.x - rect_.min.x) / scale_, (rect_.max.y - p.y) / scale_};
}

Vec2 UiSpace::UiToWindow(Vec2 p) const { return {rect_.min.x + p.x * scale_, rect_.max.y - p.y * scale_}; }

Affine UiSpace::ToClip() const { return {2 / size_.x, 0, 0, 2 / size_.y, -1, -1}; }

}  // namespace ember::render
