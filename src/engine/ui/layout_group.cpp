/*
 * Layout works in two directions: preferred sizes are gathered from the children up, and
 * rectangles are then handed from the parent down. PreferredSize asks a group for its content and
 * the group asks PreferredSize for each child, so nested groups recurse through this pair.
 * LayoutChildren places one level, by group or by anchors, before it descends, since each child's
 * rectangle is the input for the level below. TakesPart is the shared filter: measuring and
 * arranging must agree on which children count, or the block would not match its cells.
 */
#include "engine/ui/layout_group.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/rect.h"

namespace ember::ui {

namespace {

// A component that is present but switched off counts as absent.
template <typename T>
T* Enabled(const Node& node) {
  T* found = node.GetComponent<T>();
  return found && found->Enabled() ? found : nullptr;
}

// A rectangle's own size where it does not stretch, its last laid-out size where it does.
Vec2 OwnSize(const Rect& rect) {
  // On a stretched axis `size` is only what is added to the anchor span, often zero or negative,
  // so it cannot serve as a size there.
  Vec2 out = rect.size;
  for (int axis = 0; axis < 2; ++axis) {
    if (rect.anchor_min[axis] != rect.anchor_max[axis]) out[axis] = rect.Size()[axis];
  }
  return out;
}

// Takes the largest child on each axis, not the sum, and ignores where the children sit. With no
// child taking part it is zero.
Vec2 ChildrenExtent(const Node& node) {
  Vec2 extent(0, 0);
  for (std::size_t i = 0; i < node.ChildCount(); ++i) {
    if (TakesPart(node.Child(i))) extent = glm::max(extent, PreferredSize(node.Child(i)));
  }
  return extent;
}

// Stretched axes are skipped, because their size already follows the parent. The new size takes
// effect at the next Resolve.
void FitToContent(Rect& rect, const ContentFit& fit) {
  Vec2 wanted = PreferredSize(rect.GetNode());
  if (fit.horizontal && rect.anchor_min.x == rect.anchor_max.x) rect.size.x = wanted.x;
  if (fit.vertical && rect.anchor_min.y == rect.anchor_max.y) rect.size.y = wanted.y;
}

}  // namespace

void LayoutGroup::DescribeMore(TypeInfo& info) { info.companions.push_back(&TypeOf<Rect>()); }
void ContentFit::DescribeMore(TypeInfo& info) { info.companions.push_back(&TypeOf<Rect>()); }

bool TakesPart(const Node& child) {
  if (!child.ActiveSelf() || child.IsDestroying()) return false;
  const Rect* rect = child.GetComponent<Rect>();
  return rect && !rect->ignore_layout;
}

// The first match decides: an enabled group, then an enabled label, then a bare ContentFit, then
// the rectangle's own size. A node with both a group and a label is therefore measured by its
// group.
Vec2 PreferredSize(const Node& node) {
  const Rect* rect = node.GetComponent<Rect>();
  Vec2 own = rect ? OwnSize(*rect) : Vec2(0, 0);
  if (auto* group = Enabled<LayoutGroup>(node)) {
    Vec2 content = group->Preferred();
    const ContentFit* fit = Enabled<ContentFit>(node);
    // A group without a fit keeps the size it was given on axes where one was given.
    if (!fit || !fit->horizontal) content.x = own.x > 0 ? own.x : content.x;
    if (!fit || !fit->vertical) content.y = own.y > 0 ? own.y : content.y;
    return content;
  }
  if (auto* label = Enabled<Label>(node)) {
    const ContentFit* fit = Enabled<ContentFit>(node);
    // A horizontal fit measures with width 0, so the text is not wrapped; otherwise it wraps at
    // the node's own width and only the height follows the text.
    Vec2 text = label->PreferredSize(fit && fit->horizontal ? 0 : own.x);
    return {own.x > 0 && !(fit && fit->horizontal) ? own.x : text.x,
            own.y > 0 && !(fit && fit->vertical) ? own.y : text.y};
  }
  if (Enabled<ContentFit>(node)) return ChildrenExtent(node);
  return own;
}

// Walks the tree parent first. Inactive or dying children are skipped with everything below them.
void LayoutChildren(Node& node, const Box& rect) {
  // A group switched off leaves its children where it last placed them.
  LayoutGroup* group = node.GetComponent<LayoutGroup>();
  const bool grouped = group != nullptr;
  if (group && group->Enabled()) group->Arrange(rect);
  for (std::size_t i = 0; i < node.ChildCount(); ++i) {
    Node& child = node.Child(i);
    if (!child.ActiveSelf() || child.IsDestroying()) continue;
    Rect* child_rect = child.GetComponent<Rect>();
    if (!child_rect) {
      // A plain node passes its parent's rectangle through, seen from where it stands.
      Box shifted{rect.min - child.Position(), rect.max - child.Position()};
      LayoutChildren(child, shifted);
      continue;
    }
    // Children that the group placed must not be resolved again, or their anchors would undo its
    // work. Those with ignore_layout still follow their anchors, even inside a group.
    if (!grouped || child_rect->ignore_layout) {
      if (auto* fit = Enabled<ContentFit>(child)) FitToContent(*child_rect, *fit);
      child_rect->Resolve(rect);
    }
    LayoutChildren(child, child_rect->LocalRect());
  }
}

// ---- Row and Column

Vec2 LinearLayout::Preferred() {
  int main = MainAxis(), cross = 1 - main;
  Vec2 total(0, 0);
  int counted = 0;
  Node& node = GetNode();
  for (std::size_t i = 0; i < node.ChildCount(); ++i) {
    if (!TakesPart(node.Child(i))) continue;
    Vec2 child = PreferredSize(node.Child(i));
    total[main] += child[main];
    total[cross] = std::max(total[cross], child[cross]);
    ++counted;
  }
  // Spacing lies only between children: three children have two gaps.
  if (counted > 1) total[main] += spacing * static_cast<float>(counted - 1);
  return total + Vec2(padding.left + padding.right, padding.top + padding.bottom);
}

// Measures all children first, because the start of the block and each child's share depend on the
// total, then places them in a second pass.
void LinearLayout::Arrange(const Box& rect) {
  int main = MainAxis(), cross = 1 - main;
  Box content = padding.Inside(rect);
  Vec2 room = glm::max(content.Size(), Vec2(0, 0));
  bool expand[2] = {expand_width, expand_height};
  Node& node = GetNode();

  float used = 0;
  int counted = 0;
  for (std::size_t i = 0; i < node.ChildCount(); ++i) {
    if (!TakesPart(node.Child(i))) continue;
    used += PreferredSize(node.Child(i))[main];
    ++counted;
  }
  if (counted == 0) return;
  used += spacing * static_cast<float>(counted - 1);
  // Two children of 50 with spacing 20 in a room of 300 use 120, so each gains 90 and becomes 140
  // wide; 140 + 20 + 140 fills the 300. Children too big for the room gain nothing and are not
  // shrunk.
  float extra = expand[main] ? std::max(room[main] - used, 0.0f) / static_cast<float>(counted) : 0;
  float block = expand[main] ? std::max(used, room[main]) : used;
  Vec2 align_at = FractionOf(child_align);

  // The main axis runs left to right for a row and top to bottom for a column.
  float cursor = main == 0 ? content.min.x + (room.x - block) * align_at.x
                           : content.max.y - (room.y - block) * (1 - align_at.y);
  for (std::size_t i = 0; i < node.ChildCount(); ++i) {
    Node& child = node.Child(i);
    if (!TakesPart(child)) continue;
    Vec2 size = PreferredSize(child);
    size[main] += extra;
    // Expanding across the main axis replaces the child's size, where along it the extra is added.
    if (expand[cross]) size[cross] = room[cross];
    Box box;
    if (main == 0) {
      box.min.x = cursor;
      cursor += size.x + spacing;
    } else {
      // In a column the cursor is a top edge and y grows upwards, so the height comes off first to
      // reach the box's min corner.
      cursor -= size.y;
      box.min.y = cursor;
      cursor -= spacing;
    }
    box.min[cross] = content.min[cross] + (room[cross] - size[cross]) * align_at[cross];
    box.max = box.min + size;
    // PlaceAt leaves the child's `size` field alone, so a pinned child is measured from its given
    // size again in the next pass.
    child.GetComponent<Rect>()->PlaceAt(box);
  }
}

// ---- Grid

std::pair<int, int> Grid::Shape(int children, float width) const {
  // Also keeps the clamp below valid, which needs an upper bound of at least 1.
  if (children <= 0) return {0, 0};
  int columns = 1;
  if (constraint == GridConstraint::Columns) {
    columns = std::max(count, 1);
  } else if (constraint == GridConstraint::Rows) {
    int rows = std::max(count, 1);
    // Rounds up: 7 children in 3 rows need 3 columns.
    columns = (children + rows - 1) / rows;
  } else {
    float step = cell_size.x + spacing.x;
    // The last column needs no gap after it, so one spacing is added to the width first: width 320
    // with cells of 100 and spacing 10 gives 330 / 110 = 3 columns.
    columns = step > 0 ? static_cast<int>(std::floor((width + spacing.x) / step)) : children;
    columns = std::clamp(columns, 1, children);
  }
  int rows = (children + columns - 1) / columns;
  return {columns, rows};
}

Vec2 Grid::Preferred() {
  Node& node = GetNode();
  int children = 0;
  for (std::size_t i = 0; i < node.ChildCount(); ++i) children += TakesPart(node.Child(i));
  const Rect* rect = node.GetComponent<Rect>();
  // A flexible grid picks its columns from the width it was last laid out with; a width too small
  // for one cell still gives one column.
  float width = rect ? rect->Size().x - padding.left - padding.right : 0;
  auto [columns, rows] = Shape(children, width);
  Vec2 cells(static_cast<float>(columns), static_cast<float>(rows));
  // With no children the shape is 0 by 0, and the clamp keeps the gap count from going to -1, so
  // only the padding remains.
  Vec2 total = cells * cell_size + glm::max(cells - Vec2(1, 1), Vec2(0, 0)) * spacing;
  return total + Vec2(padding.left + padding.right, padding.top + padding.bottom);
}

void Grid::Arrange(const Box& rect) {
  Node& node = GetNode();
  int children = 0;
  for (std::size_t i = 0; i < node.ChildCount(); ++i) children += TakesPart(node.Child(i));
  Box content = padding.Inside(rect);
  auto [columns, rows] = Shape(children, content.Size().x);
  if (children == 0) return;
  Vec2 cells(static_cast<float>(columns), static_cast<float>(rows));
  Vec2 block = cells * cell_size + glm::max(cells - Vec2(1, 1), Vec2(0, 0)) * spacing;
  Vec2 align_at = FractionOf(child_align);
  float left = content.min.x + (content.Size().x - block.x) * align_at.x;
  float top = content.max.y - (content.Size().y - block.y) * (1 - align_at.y);
  int index = 0;
  for (std::size_t i = 0; i < node.ChildCount(); ++i) {
    Node& child = node.Child(i);
    if (!TakesPart(child)) continue;
    int column = index % columns, row = index / columns;
    // Rows go down from `top`: with cells 100 high and spacing 10, row 1 has its min at top - 210
    // and its max at top - 110, which leaves the gap of 10 under row 0.
    Vec2 min(left + static_cast<float>(column) * (cell_size.x + spacing.x),
             top - static_cast<float>(row + 1) * cell_size.y - static_cast<float>(row) * spacing.y);
    child.GetComponent<Rect>()->PlaceAt({min, min + cell_size});
    ++index;
  }
}

}  // namespace ember::ui
