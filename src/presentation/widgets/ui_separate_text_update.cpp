/*
 * Runs the countdown as a coroutine over time_remain_, which SetCountdown fills and TimeRemain
 * reads. Set the time before starting: with nothing left the loop ends at once and the text stays
 * untouched.
 */
#include "presentation/widgets/ui_separate_text_update.h"

#include "engine/async/waits.h"
#include "engine/core/node.h"
#include "foundation/time_helper.h"

namespace emberwall {

void UISeparateTextUpdate::DescribeMore(ember::TypeInfo& info) {
  using ember::detail::MakeField;
  info.fields.push_back(MakeField<&UISeparateTextUpdate::canvas>("canvas", /*optional=*/true));
  info.fields.push_back(MakeField<&UISeparateTextUpdate::txtUpdate>("txtUpdate", /*optional=*/true));
}

void UISeparateTextUpdate::SetTransform(ember::Node& parent) { GetNode().SetParent(parent); }

void UISeparateTextUpdate::SetupLayerOrder(int sortingOrder) {
  if (!canvas) canvas = GetComponent<ember::ui::Canvas>();
  if (ember::ui::Canvas* own = canvas.Get()) own->order = sortingOrder + _additionalSortingOrder;
}

// A world position, not an offset from the anchor.
void UISeparateTextUpdate::SetPosition(ember::Vec2 position) { SetWorldPosition(position); }

void UISeparateTextUpdate::SetText(const std::string& text) {
  if (ember::ui::Label* label = txtUpdate.Get()) label->SetText(text);
}

void UISeparateTextUpdate::StartCountdown() {
  // The earlier run must end first, or two loops would take seconds off the same time_remain_.
  CancelCountdown();
  cts_ = std::make_unique<ember::CancellationSource>();
  Countdown(this).WithCancellation(cts_->Token());
}

void UISeparateTextUpdate::CancelCountdown() {
  if (cts_) cts_->Cancel();
  cts_.reset();
}

ember::Task<> UISeparateTextUpdate::Countdown(ember::Ref<UISeparateTextUpdate> label) {
  // With 2.5 seconds left it writes 2.5, 1.5 and 0.5; the next step gives -0.5 and ends the loop.
  while (label->time_remain_.ticks > 0) {
    label->SetText(TimeHelperUtc::FormatCountdown(label->time_remain_));
    co_await ember::Delay(1.0);
    label->time_remain_.ticks -= TimeSpan::kTicksPerSecond;
  }
}

}  // namespace emberwall
