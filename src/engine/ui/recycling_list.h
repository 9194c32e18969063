// A RecyclingList shows a long list (mail, rankings, a shop's items) through a vertical ScrollView on the
// same node while making only the rows that can be seen: `row` is a row template, a child of the content
// that stays switched off; copies of it are bound to item indices as they scroll into view and reused for
// other indices as they scroll out. The game gives the item count and a bind callback that fills a row
// for an index.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/type_info.h"

namespace ember::ui {

class ScrollView;

class RecyclingList final : public Component {
 public:
  Ref<Node> row;  // the row template, a switched-off child of the content
  float row_height = 120;
  float spacing = 0;
  float padding_top = 0;
  float padding_bottom = 0;
  using Bind = std::function<void(Node& row, int index)>;

  // Sets what the list shows and binds the visible rows again.
  void SetData(int count, Bind bind);
  void SetCount(int count);
  int Count() const { return count_; }
  // Binds every visible row again (the items changed in place).
  void Refresh();
  // Scrolls so that item `index` is at the top (as far as the list allows).
  void ScrollToIndex(int index);
  // The row showing `index`, or null when it is out of view.
  Node* RowFor(int index) const;
  // Rows made so far: about a screenful, however long the list.
  std::size_t RowsMade() const { return rows_.size(); }

  static void DescribeMore(TypeInfo& info);

 protected:
  void Awake() override;
  void LateUpdate() override { Fill(false); }

 private:
  struct Slot {
    Ref<Node> node;
    int index = -1;
  };
  void Fill(bool rebind);
  float Pitch() const { return row_height + spacing; }

  Bind bind_;
  int count_ = 0;
  std::vector<Slot> rows_;

  DESCRIBE(RecyclingList, Component, row, row_height, spacing, padding_top, padding_bottom)
};

}  // namespace ember::ui
