// A full-screen blocker with holes: every tap lands on it (and goes no further) except those inside one of
// its allowed rectangles, which pass through to what lies below. A tutorial uses it to let the player press
// only the button it points at. It draws nothing; a dimming image beside it must not catch taps itself.
#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect.h"

namespace emberwall {

class UIBlockExceptRects final : public ember::ui::Graphic {
 public:
  std::vector<ember::Ref<ember::ui::Rect>> allowRects;

  // True when the blocker takes a tap at this UI point: always with no allowed rectangle, never inside one.
  bool IsRaycastLocationValid(ember::Vec2 ui_point) const;

  void Emit(ember::ui::DrawContext&) override {}
  bool Hits(ember::Vec2 local) const override;

 public:
  static void DescribeMore(ember::TypeInfo& info);
  DESCRIBE(UIBlockExceptRects, ember::ui::Graphic)
};

}  // namespace emberwall
