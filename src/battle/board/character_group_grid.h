// The board's index: cell ids to rows and columns (id = row x cols + column, row 0 first), neighbours in
// fixed orders, rows and columns, and the random picks that enemy strikes use. Every query builds a new list,
// except the cell-by-id and the count.
#pragma once

#include <array>
#include <map>
#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace emberwall {

class CharacterGroup;

class CharacterGroupGrid final : public ember::Component {
 public:
  using Cells = std::vector<ember::Ref<CharacterGroup>>;

  // (row offset, column offset): up, down, left, right; then the diagonals.
  static constexpr std::array<std::pair<int, int>, 4> FOUR_DIRS{{{-1, 0}, {1, 0}, {0, -1}, {0, 1}}};
  static constexpr std::array<std::pair<int, int>, 8> EIGHT_DIRS{
      {{-1, 0}, {1, 0}, {0, -1}, {0, 1}, {-1, -1}, {-1, 1}, {1, -1}, {1, 1}}};

  int rows = 3;
  int cols = 6;

  int Count() const { return static_cast<int>(groups.size()); }
  // Keeps the cells and indexes every one whose id lies in 0 .. Count() - 1.
  void Init(const Cells& cells);
  void BuildIndex();
  std::pair<int, int> IdToRc(int id) const { return {id / cols, id % cols}; }
  CharacterGroup* GetById(int id) const;
  // The cells of a row in column order; empty outside the grid.
  Cells GetRow(int row) const;
  Cells GetNeighborsNotEmpty(int id, bool includeDiagonals) const;
  // Neighbours not in `excludeList` (null excludes nothing).
  Cells GetNeighborsExcept(int id, const Cells* excludeList, bool includeDiagonals) const;
  // World positions of the cells holding heroes, in list order.
  std::vector<ember::Vec2> GetAllGroupCentersWithHero() const;
  // Two horizontally adjacent cells of row 0; either may be missing.
  std::pair<CharacterGroup*, CharacterGroup*> GetRandomPairInFirstRow() const;
  Cells GetRandomColumn() const;
  std::pair<Cells, Cells> GetRandomColumnPair() const;
  Cells GetRandomGroups(int number) const;

  const Cells& Groups() const { return groups; }

 private:
  CharacterGroup* At(int row, int col) const;
  Cells Column(int col) const;
  template <typename Keep>
  Cells Neighbours(int id, bool includeDiagonals, Keep keep) const;

  Cells groups;
  std::map<int, ember::Ref<CharacterGroup>> _byId;
  std::vector<Cells> _grid;

 public:
  DESCRIBE(CharacterGroupGrid, ember::Component, rows, cols)
};

}  // namespace emberwall
