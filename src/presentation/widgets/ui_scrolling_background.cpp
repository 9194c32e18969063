/*
 * Shifts the image's uv offset every frame and scales the rectangle and uv size by one shared
 * factor.
 */
#include "presentation/widgets/ui_scrolling_background.h"

namespace emberwall {

void UIScrollingBackground::DescribeMore(ember::TypeInfo& info) {
  info.fields.push_back(
      ember::detail::MakeField<&UIScrollingBackground::rawImageRect>("rawImageRect", /*optional=*/true));
  info.fields.push_back(
      ember::detail::MakeField<&UIScrollingBackground::rawImage>("rawImage", /*optional=*/true));
}

void UIScrollingBackground::Update() {
  if (speedX == 0 && speedY == 0) return;
  if (ember::ui::Image* image = rawImage.Get()) image->uv_offset += ember::Vec2(speedX, speedY) * DeltaTime();
}

void UIScrollingBackground::AdjustUVRectHeight(float ratio) {
  // A ratio of 0.2 gives a factor of 1.2. It multiplies the current sizes, so calls compound: the
  // same call twice gives 1.44.
  const float factor = ratio + ADDITION_RATIO;
  if (ember::ui::Rect* rect = rawImageRect.Get()) rect->size *= factor;
  if (ember::ui::Image* image = rawImage.Get()) image->uv_size *= factor;
}

}  // namespace emberwall
