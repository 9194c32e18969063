// Layout groups place a node's children for it: a Row left to right, a Column top to bottom, a Grid in
// cells. Each has padding inside the node's rectangle and aligns the block of children in what is left;
// children marked ignore_layout (or inactive) are left alone. A ContentFit sizes its node to what it holds:
// its group's children, its label's text, or its children's sizes. Groups rebuild in every layout phase and
// at once on Rect::Rebuild.
#pragma once

#include "engine/core/component.h"
#include "engine/core/type_info.h"
#include "engine/data/enum.h"
#include "engine/ui/ui_types.h"

namespace ember::ui {

class Rect;

class LayoutGroup : public Component {
 public:
  Insets padding;
  Alignment child_align = Alignment::TopLeft;

  // Places the children that take part inside `rect` (the node's own rectangle).
  virtual void Arrange(const Box& rect) = 0;
  // The size that holds every child that takes part, padding included.
  virtual Vec2 Preferred() = 0;

  static void DescribeMore(TypeInfo& info);
  DESCRIBE(LayoutGroup, Component, padding, child_align)
};

// Row and Column: children one after another along the main axis, `spacing` apart. With expand_width
// (expand_height) children take the whole content width (height): across the main axis they fill it, along
// it they share what is left beyond their own sizes.
class LinearLayout : public LayoutGroup {
 public:
  float spacing = 0;
  bool expand_width = false;
  bool expand_height = false;

  void Arrange(const Box& rect) override;
  Vec2 Preferred() override;

 protected:
  virtual int MainAxis() const = 0;  // 0 for a row, 1 for a column

  DESCRIBE(LinearLayout, LayoutGroup, spacing, expand_width, expand_height)
};

class Row final : public LinearLayout {
 protected:
  int MainAxis() const override { return 0; }
  DESCRIBE(Row, LinearLayout)
};

class Column final : public LinearLayout {
 protected:
  int MainAxis() const override { return 1; }
  DESCRIBE(Column, LinearLayout)
};

EMBER_ENUM(GridConstraint, Flexible, Columns, Rows);

// Cells of `cell_size`, left to right and then down. `constraint` fixes the number of columns or rows to
// `count`; Flexible fits as many columns as the width holds.
class Grid final : public LayoutGroup {
 public:
  Vec2 cell_size{100, 100};
  Vec2 spacing{0, 0};
  GridConstraint constraint = GridConstraint::Flexible;
  int count = 1;

  void Arrange(const Box& rect) override;
  Vec2 Preferred() override;
  // Columns and rows for `children` cells in a content width of `width`.
  std::pair<int, int> Shape(int children, float width) const;

  DESCRIBE(Grid, LayoutGroup, cell_size, spacing, constraint, count)
};

// Sizes its node to its content on the chosen axes (on axes where the node does not stretch).
class ContentFit final : public Component {
 public:
  bool horizontal = true;
  bool vertical = true;

  static void DescribeMore(TypeInfo& info);
  DESCRIBE(ContentFit, Component, horizontal, vertical)
};

// Whether a child is placed by its parent's group: active, with a rectangle, not ignoring layout.
bool TakesPart(const Node& child);
// What the node would like to be: its group's content, its text, or its rectangle's size.
Vec2 PreferredSize(const Node& node);
// The layout pass below a node whose rectangle is `rect` (in its own space).
void LayoutChildren(Node& node, const Box& rect);

}  // namespace ember::ui
