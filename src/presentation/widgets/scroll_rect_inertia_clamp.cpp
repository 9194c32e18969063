/*
 * Corrects the view once a frame in LateUpdate, after the frame's Update calls, on the axes it
 * scrolls.
 */
#include "presentation/widgets/scroll_rect_inertia_clamp.h"

#include <algorithm>
#include <cmath>

#include "presentation/widgets/progress_value.h"

namespace emberwall {

void ScrollRectInertiaClamp::DescribeMore(ember::TypeInfo& info) {
  info.fields.push_back(
      ember::detail::MakeField<&ScrollRectInertiaClamp::scrollRect>("scrollRect", /*optional=*/true));
}

void ScrollRectInertiaClamp::Awake() {
  if (!scrollRect) scrollRect = GetComponent<ember::ui::ScrollView>();
  if (ember::ui::ScrollView* view = scrollRect.Get()) {
    view->inertia = inertia;
    view->elasticity = 0;  // clamped: no spring past the ends
  }
}

void ScrollRectInertiaClamp::ClampAxis(ember::ui::ScrollView& view, int axis) {
  ember::Vec2 position = view.NormalizedPosition();
  const float p = position[axis];
  // Needs minPos no greater than maxPos, as std::clamp does.
  const float c = std::clamp(p, minPos, maxPos);
  // With the default bounds, 1.02 is moved back to 1 and stopped, while 0.9995 stays where it is
  // and only loses its speed. The tolerance avoids a ScrollTo for a mere rounding difference.
  if (!ProgressValue::NearlyEqual(c, p)) {
    position[axis] = c;
    view.ScrollTo(position);
    if (stopVelocityAtEdges) view.StopMovement();
  } else if (stopVelocityAtEdges &&
             (std::fabs(p - minPos) <= edgeEpsilon || std::fabs(p - maxPos) <= edgeEpsilon)) {
    view.StopMovement();
  }
}

void ScrollRectInertiaClamp::LateUpdate() {
  ember::ui::ScrollView* view = scrollRect.Get();
  if (!view) return;
  if (view->vertical) ClampAxis(*view, 1);
  if (view->horizontal) ClampAxis(*view, 0);
}

}  // namespace emberwall
