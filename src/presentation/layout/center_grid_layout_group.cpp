/*
 * Works out centred left edges for a grid's rows and moves the cells there. Enabling a grid makes
 * sure a layout-phase hook exists; in each layout phase the hook finds the active grids in the
 * engine's scenes and calls CenterRows on them. CenterRows reads the sizes from the Grid beside it
 * and changes only the cells' x, so it depends on the Grid having set y first.
 */
#include "presentation/layout/center_grid_layout_group.h"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/node.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect.h"

namespace emberwall {

std::vector<float> CenteredCellLefts(int children, float width, float left, float cell_width, float spacing_x,
                                     int columns) {
  std::vector<float> out;
  if (children < 1) return out;
  // A row of n cells has only n - 1 gaps, so one gap is added to the width before dividing: width
  // 320, cells of 100 and gaps of 10 give 330 / 110 = 3 columns.
  if (columns <= 0) columns = static_cast<int>(std::floor((width + spacing_x) / (cell_width + spacing_x)));
  columns = std::max(1, columns);
  // Rounds up, so a part-filled row counts: 5 children in 3 columns give 7 / 3 = 2 rows.
  int rows = (children + columns - 1) / columns;
  for (int r = 0; r < rows; ++r) {
    int k = std::min(columns, children - columns * r);
    // Half of what the row leaves free goes on its left. With those sizes a last row of two takes
    // 210 of 320 and starts at 55, its second cell at 165.
    float x0 = (width - (cell_width * k + spacing_x * std::max(0, k - 1))) * 0.5f + left;
    for (int j = 0; j < k; ++j) out.push_back(x0 + (cell_width + spacing_x) * j);
  }
  return out;
}

namespace {
struct CenterGridHook {
  explicit CenterGridHook(ember::Engine& engine) {
    engine.AddPhaseHook(ember::Phase::Layout, [&engine] {
      std::vector<CenterGridLayoutGroup*> grids;
      // The grids are gathered afresh each time, so no pointer to a destroyed grid is kept between
      // frames.
      for (std::size_t i = 0; i < engine.SceneCount(); ++i) engine.SceneAt(i).GetComponentsInChildren(grids);
      for (CenterGridLayoutGroup* grid : grids) {
        if (grid->IsActiveAndEnabled()) grid->CenterRows();
      }
    });
  }
};
}  // namespace

void CenterGridLayoutGroup::InstallHook() { (void)ember::Engine::Current().Service<CenterGridHook>(); }

void CenterGridLayoutGroup::OnEnable() { InstallHook(); }

void CenterGridLayoutGroup::CenterRows() {
  ember::Node& node = GetNode();
  auto* grid = node.GetComponent<ember::ui::Grid>();
  auto* rect = node.GetComponent<ember::ui::Rect>();
  if (!grid || !rect) return;
  std::vector<ember::Node*> cells;
  for (std::size_t i = 0; i < node.ChildCount(); ++i) {
    ember::Node& child = node.Child(i);
    // Inactive children and those without a Rect take no slot, so the others close up and are
    // centred without gaps.
    if (child.ActiveSelf() && child.GetComponent<ember::ui::Rect>()) cells.push_back(&child);
  }
  const ember::Box& box = rect->LocalRect();
  float width = box.Size().x - grid->padding.left - grid->padding.right;
  // Any constraint other than a column count passes 0, which makes the columns follow from the
  // width.
  int columns = grid->constraint == ember::ui::GridConstraint::Columns ? grid->count : 0;
  std::vector<float> lefts = CenteredCellLefts(static_cast<int>(cells.size()), width, grid->padding.left,
                                               grid->cell_size.x, grid->spacing.x, columns);
  for (std::size_t i = 0; i < cells.size() && i < lefts.size(); ++i) {
    ember::Node& cell = *cells[i];
    auto* cell_rect = cell.GetComponent<ember::ui::Rect>();
    // From the grid's left edge to the cell's pivot, whatever the cell's pivot is.
    float pivot_x = cell_rect->PivotOrCentre().x;
    cell.SetPosition({box.min.x + lefts[i] + grid->cell_size.x * pivot_x, cell.Position().y});
  }
}

}  // namespace emberwall
