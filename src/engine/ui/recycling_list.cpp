/*
 * Keeps a small pool of row copies and assigns them to the item indices that the scroll position
 * brings into view. Data changes, a jump to an index and the late update all end in Fill, which
 * sizes the content, works out the visible range, reassigns slots and calls the bind callback. A
 * slot with index -1 is free for reuse. Fill does nothing without a ScrollView, a template or a
 * positive pitch.
 */
#include "engine/ui/recycling_list.h"

#include <algorithm>
#include <cmath>

#include "engine/data/clone.h"
#include "engine/ui/rect.h"
#include "engine/ui/scroll_view.h"

namespace ember::ui {

void RecyclingList::DescribeMore(TypeInfo& info) { info.companions.push_back(&TypeOf<ScrollView>()); }

void RecyclingList::Awake() {
  if (Node* prototype = row.Get()) prototype->SetActive(false);
}

void RecyclingList::SetData(int count, Bind bind) {
  bind_ = std::move(bind);
  count_ = std::max(count, 0);
  Fill(true);
}

void RecyclingList::SetCount(int count) {
  count_ = std::max(count, 0);
  Fill(true);
}

void RecyclingList::Refresh() { Fill(true); }

// SetPosition clamps against the content's size from its last layout, so the new height is set and
// rebuilt first; otherwise a list that has just grown would stop at its old end. With padding_top
// 20, rows of 120 and spacing 10, index 3 lands at 20 + 3 * 130 = 410.
void RecyclingList::ScrollToIndex(int index) {
  ScrollView* scroll = GetComponent<ScrollView>();
  if (!scroll) return;
  Rect& content = scroll->Content();
  content.size.y = padding_top + padding_bottom + std::max(0.0f, count_ * Pitch() - spacing);
  content.Rebuild();
  scroll->SetPosition(
      {0, padding_top + static_cast<float>(std::clamp(index, 0, std::max(count_ - 1, 0))) * Pitch()});
  Fill(false);
}

Node* RecyclingList::RowFor(int index) const {
  for (const Slot& slot : rows_) {
    if (slot.index == index && slot.node) return slot.node.Get();
  }
  return nullptr;
}

void RecyclingList::Fill(bool rebind) {
  ScrollView* scroll = GetComponent<ScrollView>();
  Node* prototype = row.Get();
  if (!scroll || !prototype || Pitch() <= 0) return;
  Rect& content = scroll->Content();
  if (scroll->ViewSize().y <= 0) GetNode().GetComponent<Rect>()->Rebuild();  // not laid out yet
  float height =
      padding_top + padding_bottom + std::max(0.0f, static_cast<float>(count_) * Pitch() - spacing);
  if (content.size.y != height) content.size.y = height;

  // Rows from the one at the top edge to the one at the bottom edge of the view.
  float top = scroll->Position().y - padding_top;
  float view = scroll->ViewSize().y;
  int first = std::max(0, static_cast<int>(std::floor(top / Pitch())));
  // With pitch 130, top 300 and a view of 400, the rows run from floor(2.3) = 2 to floor(5.38) =
  // 5. An empty list gives last = -1, so the loop below is skipped.
  int last = std::min(count_ - 1, static_cast<int>(std::floor((top + view) / Pitch())));

  std::erase_if(rows_, [](const Slot& slot) { return !slot.node; });
  // Rows out of view are free to take new indices.
  for (Slot& slot : rows_) {
    if (slot.index < first || slot.index > last) slot.index = -1;
  }
  for (int index = first; index <= last; ++index) {
    Slot* slot = nullptr;
    bool fresh = false;
    for (Slot& s : rows_) {
      if (s.index == index) slot = &s;
    }
    if (!slot) {
      fresh = true;
      for (Slot& s : rows_) {
        if (s.index < 0) {
          slot = &s;
          break;
        }
      }
      if (!slot) {
        Node& made = Clone(*prototype, content.GetNode());
        rows_.push_back({Ref<Node>(made), -1});
        // Taken after push_back, which may move the slots in memory.
        slot = &rows_.back();
      }
      slot->index = index;
    }
    Node& node = *slot->node;
    if (Rect* rect = node.GetComponent<Rect>()) {
      // Each row spans the content's width at its own height down from the top.
      rect->anchor = Anchor::None;
      rect->fill = FillMode::None;
      rect->margin = {};
      rect->ignore_layout = true;
      rect->anchor_min = {0, 1};
      rect->anchor_max = {1, 1};
      rect->pivot = Vec2(0.5f, 1);
      rect->size = {0, row_height};
      rect->offset = {0, -(padding_top + static_cast<float>(index) * Pitch())};
    }
    if (!node.ActiveSelf()) node.SetActive(true);
    if ((fresh || rebind) && bind_) {
      // The callback may destroy the row, and the list along with it, so nothing is touched after
      // that.
      Ref<Node> alive(node);
      bind_(node, index);
      if (!alive) return;
    }
  }
  // Switched off only now, so a row reused in this pass is not turned off and on again.
  for (Slot& slot : rows_) {
    if (slot.index < 0 && slot.node && slot.node->ActiveSelf()) slot.node->SetActive(false);
  }
}

}  // namespace ember::ui
