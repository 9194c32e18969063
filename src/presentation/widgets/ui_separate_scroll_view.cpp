/*
 * Sets the canvas order from the caller's order and places the rectangle; without the component,
 * the call does nothing.
 */
#include "presentation/widgets/ui_separate_scroll_view.h"

#include "engine/core/node.h"
#include "engine/ui/rect.h"

namespace emberwall {

void UISeparateScrollView::DescribeMore(ember::TypeInfo& info) {
  info.fields.push_back(ember::detail::MakeField<&UISeparateScrollView::canvas>("canvas", /*optional=*/true));
}

void UISeparateScrollView::Setup(int sortingOrder) {
  // Looked up only while unset, then kept. An order of 10 with the default addition gives 11.
  if (!canvas) canvas = GetComponent<ember::ui::Canvas>();
  if (ember::ui::Canvas* own = canvas.Get()) own->order = sortingOrder + _additionalSortingOrder;
}

void UISeparateScrollView::SetPosition(ember::Vec2 position) {
  if (ember::ui::Rect* rect = GetComponent<ember::ui::Rect>()) rect->offset = position;
}

}  // namespace emberwall
