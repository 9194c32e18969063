/*
 * Decides which taps the blocker takes: its own shape must be hit, and no allowed rectangle may
 * contain the point.
 */
#include "presentation/layout/ui_block_except_rects.h"

namespace emberwall {

void UIBlockExceptRects::DescribeMore(ember::TypeInfo& info) {
  info.fields.push_back(
      ember::detail::MakeField<&UIBlockExceptRects::allowRects>("allowRects", /*optional=*/true));
}

bool UIBlockExceptRects::IsRaycastLocationValid(ember::Vec2 ui_point) const {
  for (const ember::Ref<ember::ui::Rect>& allowed : allowRects) {
    // An allowed rectangle that no longer exists is skipped, so its hole closes.
    const ember::ui::Rect* rect = allowed.Get();
    if (rect && rect->ContainsUi(ui_point)) return false;
  }
  return true;
}

bool UIBlockExceptRects::Hits(ember::Vec2 local) const {
  // Allowed rectangles are tested in UI coordinates, hence the conversion from local ones.
  return ember::ui::Graphic::Hits(local) && IsRaycastLocationValid(GetRect().LocalToUi(local));
}

}  // namespace emberwall
