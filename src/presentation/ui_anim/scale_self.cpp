/*
 * Each frame advances a sine clock and sets the scale afresh from the one read in Awake, so
 * rounding never builds up.
 */
#include "presentation/ui_anim/scale_self.h"

#include <algorithm>
#include <cmath>

#include "engine/core/node.h"

namespace emberwall {

void ScaleSelf::Awake() { origin_scale_ = GetNode().Scale(); }

void ScaleSelf::Update() {
  time_ += static_cast<float>(Time().delta) * speed;
  // Time 0 is mid-swing: the sine is 0, s is 0.5, and a maxScale of 1.2 gives 1.1.
  float s = std::clamp((std::sin(time_) + 1) / 2, 0.0f, 1.0f);
  float factor = 1 + (maxScale - 1) * s;
  GetNode().SetScale({scaleX ? origin_scale_.x * factor : origin_scale_.x,
                      scaleY ? origin_scale_.y * factor : origin_scale_.y});
}

void ScaleSelf::ResetScale() {
  time_ = 0;
  GetNode().SetScale(origin_scale_);
}

}  // namespace emberwall
