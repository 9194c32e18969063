/*
 * Fits a grid's height to its active children: Recalculate counts them and reads the current
 * width, PreferredHeight turns both into columns, rows and a height, and the rectangle is rebuilt
 * with it.
 */
#include "presentation/widgets/ui_grid_auto_sizer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/node.h"
#include "engine/ui/rect.h"

namespace emberwall {

void UIGridAutoSizer::DescribeMore(ember::TypeInfo& info) {
  info.fields.push_back(ember::detail::MakeField<&UIGridAutoSizer::grid>("grid", /*optional=*/true));
}

float UIGridAutoSizer::PreferredHeight(const ember::ui::Grid& grid, float width, int activeChildren,
                                       float extra, int* columns_out, int* rows_out) {
  int columns = 1;
  if (grid.constraint == ember::ui::GridConstraint::Columns && grid.count >= 1) {
    columns = grid.count;
  } else {
    // One spacing is added because the last column has none after it. At width 320 without
    // padding, cells of 100 and spacing 10 give 330 / 110 = 3 columns; 320 / 110 would give 2.
    const float across = width - (grid.padding.left + grid.padding.right) + grid.spacing.x;
    const float cell = grid.cell_size.x + grid.spacing.x;
    columns = cell > 0 ? std::max(1, static_cast<int>(std::floor(across / cell))) : 1;
  }
  // Rounds up: 7 children in 3 columns take 3 rows, and none take 0. columns is at least 1 in
  // either branch, so the division holds.
  const int rows = (activeChildren + columns - 1) / columns;
  if (columns_out) *columns_out = columns;
  if (rows_out) *rows_out = rows;
  return grid.padding.top + grid.padding.bottom + rows * grid.cell_size.y +
         std::max(0, rows - 1) * grid.spacing.y + extra;
}

void UIGridAutoSizer::Recalculate() {
  if (!grid) grid = GetComponent<ember::ui::Grid>();
  ember::ui::Grid* layout = grid.Get();
  ember::ui::Rect* rect = layout ? layout->GetComponent<ember::ui::Rect>() : nullptr;
  if (!layout || !rect) return;
  const ember::Node& node = layout->GetNode();
  int active = 0;
  // Counts each child's own switch, so the result is the same while a parent is hidden.
  for (std::size_t i = 0; i < node.ChildCount(); ++i) active += node.Child(i).ActiveSelf() ? 1 : 0;
  rect->size.y = PreferredHeight(*layout, rect->UiBounds().Size().x, active, extraPadding.y);
  rect->Rebuild();
}

}  // namespace emberwall
