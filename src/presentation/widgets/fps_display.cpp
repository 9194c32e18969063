#include "presentation/widgets/fps_display.h"

#include <cmath>
#include <limits>
#include <string>

namespace emberwall {

void FPSDisplay::DescribeMore(ember::TypeInfo& info) {
  info.fields.push_back(
      ember::detail::MakeField<&FPSDisplay::display_Text>("display_Text", /*optional=*/true));
}

ember::Color FPSDisplay::ColorOf(int rate) {
  if (rate >= 40) return {0, 1, 0, 1};
  if (rate > 20) return {1, 0.92156863f, 0.015686275f, 1};
  return {1, 0, 0, 1};
}

void FPSDisplay::Update() {
  if (cached_count_step_ > 0) {
    cached_count_step_ -= DeltaTime();
    return;
  }
  // In floats, as the frame's time is kept: a thirtieth of a second reads 29.
  const float dt = static_cast<float>(Time().unscaled_delta);
  // A frame of no length reads as the fastest rate there is, never as a division by zero.
  const float rate = dt > 0 ? std::trunc(1.0f / dt) : std::numeric_limits<float>::infinity();
  avg_frame_rate_ = rate >= 2147483520.0f ? std::numeric_limits<int>::max() : static_cast<int>(rate);
  cached_color_ = ColorOf(avg_frame_rate_);
  if (ember::ui::Label* label = display_Text.Get()) {
    label->SetText(std::to_string(avg_frame_rate_) + " FPS");
    label->color = cached_color_;
  }
  cached_count_step_ = countStep;
}

}  // namespace emberwall
