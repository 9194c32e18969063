/*
 * Shows wave rewards as list rows, with one row selected and scrolled to the middle of the view.
 * UpdateData fills the rows, while SelectCell glides to a row and JumpTo places it at once, both
 * through ScrollToIndex.
 */
#include "battle/run/scroll_view_wave_reward.h"

#include <algorithm>

#include "engine/anim/tween.h"
#include "engine/ui/rect.h"
#include "engine/ui/scroll_view.h"

namespace emberwall {

void ScrollViewWaveReward::UpdateData(std::vector<ItemDataWaveProgress> items) {
  // Stored before SetData, because the row callback reads items_ by index.
  items_ = std::move(items);
  if (!list) return;
  list->SetData(ItemCount(), [this](ember::Node& row, int index) {
    if (bindRow) bindRow(row, items_[static_cast<std::size_t>(index)], index == context_.SelectedIndex);
  });
}

void ScrollViewWaveReward::SelectCell(int index) {
  // Selecting the current row again does nothing, whereas JumpTo accepts it and centres the row
  // again.
  if (index < 0 || index >= ItemCount() || index == context_.SelectedIndex) return;
  context_.SelectedIndex = index;
  if (list) list->Refresh();
  ScrollToIndex(index, kSelectSeconds);
}

void ScrollViewWaveReward::JumpTo(int index) {
  if (index < 0 || index >= ItemCount()) return;
  context_.SelectedIndex = index;
  if (list) list->Refresh();
  ScrollToIndex(index, 0);
}

void ScrollViewWaveReward::ScrollToIndex(int index, float duration) {
  auto* scroll = list ? list->GetComponent<ember::ui::ScrollView>() : nullptr;
  if (!scroll) return;
  const float pitch = list->row_height + list->spacing;
  const float centre = list->padding_top + pitch * static_cast<float>(index) + list->row_height * 0.5f;
  // With padding 10, height 100 and spacing 20, row 2 has its centre at 300, and a view 400 high
  // scrolls to 100. The clamp stops rows near either end from scrolling past the content.
  const float target = std::clamp(centre - scroll->ViewSize().y * 0.5f, 0.f, scroll->MaxPosition().y);
  // An older tween or leftover movement would pull against the new target.
  ember::KillTweensOf(*this);
  scroll->StopMovement();
  if (duration <= 0) {
    scroll->SetPosition({scroll->Position().x, target});
    scrolling_ = false;
    return;
  }
  scrolling_ = true;
  ember::Ref<ember::ui::ScrollView> view(scroll);
  ember::TweenVec2(ember::Lifetime(*this), scroll->Position(), {scroll->Position().x, target}, duration,
                   [view](ember::Vec2 at) {
                     // The view may be gone before the tween ends.
                     if (view) view->SetPosition(at);
                   })
      .SetEase(ember::Ease::OutCubic)
      .OnComplete([this] { scrolling_ = false; });
}

}  // namespace emberwall
