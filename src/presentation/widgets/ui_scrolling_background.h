// A background that drifts: its image shows a repeating sprite whose shown part moves by `speedX` and
// `speedY` sprite sizes a second of game time. `AdjustUVRectHeight` stretches it for a taller screen while
// the pattern keeps its scale.
#pragma once

#include "engine/ui/graphic.h"
#include "engine/ui/rect.h"
#include "presentation/cached_behaviour.h"
#include "presentation/ui_custom_text.h"

namespace emberwall {

class UIScrollingBackground final : public CachedBehaviour {
 public:
  static constexpr float ADDITION_RATIO = 1.0f;

  ember::Ref<ember::ui::Rect> rawImageRect;
  ember::Ref<ember::ui::Image> rawImage;
  float speedX = 0;
  float speedY = 0;

  // Grows the rectangle and the shown part of the sprite by `ratio` + 1, where the shown part begins kept.
  void AdjustUVRectHeight(float ratio);

 protected:
  void Update() override;

 public:
  static void DescribeMore(ember::TypeInfo& info);
  DESCRIBE(UIScrollingBackground, CachedBehaviour, speedX, speedY)
};

}  // namespace emberwall
