// A board of equal square cells in the world: the fortress's hero slots, a merge grid. Turns a point (the
// pointer, a drop) into the cell under it and back.
#pragma once

#include <cmath>
#include <optional>

#include "engine/core/math.h"

namespace ember {

struct BoardCell {
  int column = 0;
  int row = 0;  // 0 at the bottom
  friend bool operator==(const BoardCell&, const BoardCell&) = default;
};

struct BoardGrid {
  Vec2 origin{0, 0};  // the bottom-left corner of cell (0, 0)
  float cell_size = 1;
  int columns = 0;
  int rows = 0;

  // The cell under `point`, or none off the board. A point on a shared edge belongs to the cell above and
  // to the right, except on the board's far edges, which belong to the last cells.
  std::optional<BoardCell> CellAt(Vec2 point) const {
    if (!(cell_size > 0) || columns <= 0 || rows <= 0) return std::nullopt;
    float x = (point.x - origin.x) / cell_size;
    float y = (point.y - origin.y) / cell_size;
    if (!(x >= 0 && y >= 0 && x <= columns && y <= rows)) return std::nullopt;  // also refuses NaN
    int column = std::min(static_cast<int>(x), columns - 1);
    int row = std::min(static_cast<int>(y), rows - 1);
    return BoardCell{column, row};
  }
  Box CellBox(BoardCell cell) const {
    Vec2 min = origin + Vec2(cell.column, cell.row) * cell_size;
    return {min, min + Vec2(cell_size)};
  }
  Vec2 CellCentre(BoardCell cell) const { return CellBox(cell).Centre(); }
};

}  // namespace ember
