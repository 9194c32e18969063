/*
 * Closes a tooltip through two waits that run side by side, and places bubbles for the pop-ups.
 * OnEnable() starts both waits on one cancellation source and OnDisable() cancels it, so neither
 * outlasts its opening. Either wait closes through CloseDirectly(). PlaceBubble() and
 * PinBubbleTo() are static and touch none of this state.
 */
#include "presentation/screens/canvas_tooltip.h"

#include <algorithm>

#include "engine/async/waits.h"
#include "engine/core/engine.h"
#include "engine/core/node.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect.h"
#include "engine/ui/ui_input.h"

namespace emberwall {

void CanvasTooltip::DescribeMore(ember::TypeInfo& info) {
  info.fields.push_back(
      ember::detail::MakeField<&CanvasTooltip::areaNotClosed>("areaNotClosed", /*optional=*/true));
}

void CanvasTooltip::PlaceBubble(ember::ui::Rect& bubble, const ember::ui::Rect& area, ember::Vec2 ui_point,
                                ember::Vec2 offset) {
  constexpr float kEdge = 16;       // the least room left between the bubble and the area's side
  constexpr float kTailInset = 24;  // the tail keeps clear of the bubble's rounded corners
  bubble.Rebuild();                 // a bubble made just now has not been laid out yet
  const ember::Vec2 wanted = area.UiToLocal(ui_point) + offset;
  // Half the free width less the edge: an area of 1000 and a bubble of 400 leave 300 - 16 = 284 to
  // each side. A bubble too wide for the area gets 0 and sits centred; the floor of 0 also keeps
  // the clamp's bounds in order.
  const float room = std::max(0.0f, (area.Size().x - bubble.Size().x) * 0.5f - kEdge);
  // Only x is held inside the area; y is taken as asked.
  bubble.offset = {std::clamp(wanted.x, -room, room), wanted.y};
  ember::Node* tail_node = bubble.GetNode().Find("tail");
  ember::ui::Rect* tail = tail_node ? tail_node->GetComponent<ember::ui::Rect>() : nullptr;
  if (!tail) return;
  const float reach = std::max(0.0f, (bubble.Size().x - tail->Size().x) * 0.5f - kTailInset);
  // The tail makes up for the slide: a wanted x of 350 puts that bubble at 284 and the tail at 66,
  // within the 156 that a tail 40 wide can reach.
  tail->offset.x = std::clamp(wanted.x - bubble.offset.x, -reach, reach);
}

void CanvasTooltip::PinBubbleTo(ember::ui::Rect* bubble, const ember::ui::Rect& source, ember::Vec2 offset) {
  ember::Node* parent = bubble ? bubble->GetNode().Parent() : nullptr;
  const ember::ui::Rect* area = parent ? parent->GetComponent<ember::ui::Rect>() : nullptr;
  if (!bubble || !area) return;
  PlaceBubble(*bubble, *area, source.UiBounds().Centre(), offset);
}

void CanvasTooltip::CloseDirectly() {
  // Listeners run before the base class starts to close the tooltip.
  OnClose();
  UICanvas::CloseDirectly();
}

void CanvasTooltip::ReturnColor(ember::Color color, ember::ui::Image* img) {
  if (img) img->color = color;
}

bool CanvasTooltip::IsPointerOverExceptionArea() const {
  // With no areas listed, a press anywhere counts as outside.
  if (areaNotClosed.empty()) return false;
  const ember::Vec2 point = ember::Engine::Current().Service<ember::ui::UiInput>().PressPosition();
  for (const auto& area : areaNotClosed) {
    if (const ember::ui::Rect* rect = area.Get(); rect && rect->ContainsUi(point)) return true;
  }
  return false;
}

void CanvasTooltip::OnEnable() {
  DropWaits();
  cancel_token_ = std::make_unique<ember::CancellationSource>();
  ember::Ref<CanvasTooltip> self = this;
  AutoClose(self, cancel_token_->Token()).WithCancellation(cancel_token_->Token());
  CloseOnOutsideTap(self, cancel_token_->Token()).WithCancellation(cancel_token_->Token());
}

void CanvasTooltip::OnDisable() { DropWaits(); }

void CanvasTooltip::DropWaits() {
  if (cancel_token_) cancel_token_->Cancel();
  cancel_token_.reset();
}

ember::Task<> CanvasTooltip::AutoClose(ember::Ref<CanvasTooltip> tooltip, ember::CancellationToken token) {
  // The flag and the time are read once as the wait begins; a later change counts from the next
  // enabling.
  if (!tooltip->isAutoClose) co_return;
  co_await ember::Delay(tooltip->timeClose);
  if (token.IsCancelled()) co_return;
  tooltip->CloseDirectly();
}

ember::Task<> CanvasTooltip::CloseOnOutsideTap(ember::Ref<CanvasTooltip> tooltip,
                                               ember::CancellationToken token) {
  if (!tooltip->isClickToClose) co_return;
  const ember::ui::UiInput& input = ember::Engine::Current().Service<ember::ui::UiInput>();
  // Presses up to now, the one that opened the tooltip among them, are not taps outside it.
  std::uint64_t seen = input.PressCount();
  while (!token.IsCancelled()) {
    co_await ember::NextFrame();
    const std::uint64_t presses = input.PressCount();
    if (presses == seen) continue;
    // Noted even for a press inside an area, so that it is judged once. Several presses within one
    // frame are judged together, by the latest position.
    seen = presses;
    if (!tooltip->IsPointerOverExceptionArea()) {
      tooltip->CloseDirectly();
      co_return;
    }
  }
}

}  // namespace emberwall
