/*
 * Keeps the board's cells in two indexes, a map by id and a row-and-column table, and answers
 * position queries from them. Init stores the cells and BuildIndex fills both indexes, so they
 * must run before any lookup and again after rows, cols or the cells change. Neighbour, row and
 * column queries go through At, which turns an outside position into null, so callers need no edge
 * checks of their own. Queries over all cells read the stored list instead.
 */
#include "battle/board/character_group_grid.h"

#include <algorithm>

#include "battle/board/character_group.h"
#include "foundation/extension_random.h"

namespace emberwall {

void CharacterGroupGrid::Init(const Cells& cells) {
  // The list is stored first because BuildIndex reads it, also through Count().
  groups = cells;
  BuildIndex();
}

void CharacterGroupGrid::BuildIndex() {
  _byId.clear();
  _grid.assign(static_cast<std::size_t>(std::max(rows, 0)),
               Cells(static_cast<std::size_t>(std::max(cols, 0))));
  for (const ember::Ref<CharacterGroup>& cell : groups) {
    if (!cell) continue;
    const int id = cell->GroupId();
    // An indexed id must be below Count() and also fall within rows. With 6 columns, id 8 becomes
    // row 1, column 2. If two cells share an id, the later one in the list wins in both indexes.
    if (id < 0 || id >= Count()) continue;
    const auto [row, col] = IdToRc(id);
    if (row >= rows) continue;
    _byId[id] = cell;
    _grid[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)] = cell;
  }
}

CharacterGroup* CharacterGroupGrid::GetById(int id) const {
  auto found = _byId.find(id);
  return found == _byId.end() ? nullptr : found->second.Get();
}

CharacterGroup* CharacterGroupGrid::At(int row, int col) const {
  if (row < 0 || col < 0 || row >= static_cast<int>(_grid.size())) return nullptr;
  const Cells& line = _grid[static_cast<std::size_t>(row)];
  return col < static_cast<int>(line.size()) ? line[static_cast<std::size_t>(col)].Get() : nullptr;
}

CharacterGroupGrid::Cells CharacterGroupGrid::GetRow(int row) const {
  Cells cells;
  if (row < 0 || row >= rows) return cells;
  cells.reserve(static_cast<std::size_t>(cols));
  for (int col = 0; col < cols; ++col) {
    if (CharacterGroup* cell = At(row, col)) cells.emplace_back(cell);
  }
  return cells;
}

CharacterGroupGrid::Cells CharacterGroupGrid::Column(int col) const {
  Cells cells;
  for (int row = 0; row < rows; ++row) {
    if (CharacterGroup* cell = At(row, col)) cells.emplace_back(cell);
  }
  return cells;
}

template <typename Keep>
CharacterGroupGrid::Cells CharacterGroupGrid::Neighbours(int id, bool includeDiagonals, Keep keep) const {
  Cells cells;
  if (id < 0 || id >= Count()) return cells;
  const auto [row, col] = IdToRc(id);
  auto visit = [&](const auto& dirs) {
    for (const auto& [dr, dc] : dirs) {
      // At drops offsets that leave the board. On a 3 by 6 board, id 5 is row 0, column 5, so up
      // and right give null and only ids 11 and 4 can remain.
      if (CharacterGroup* cell = At(row + dr, col + dc); cell && keep(*cell)) cells.emplace_back(cell);
    }
  };
  if (includeDiagonals) {
    visit(EIGHT_DIRS);
  } else {
    visit(FOUR_DIRS);
  }
  return cells;
}

CharacterGroupGrid::Cells CharacterGroupGrid::GetNeighborsNotEmpty(int id, bool includeDiagonals) const {
  return Neighbours(id, includeDiagonals, [](const CharacterGroup& cell) { return !cell.IsEmpty(); });
}

CharacterGroupGrid::Cells CharacterGroupGrid::GetNeighborsExcept(int id, const Cells* excludeList,
                                                                 bool includeDiagonals) const {
  return Neighbours(id, includeDiagonals, [excludeList](const CharacterGroup& cell) {
    return !excludeList ||
           std::none_of(excludeList->begin(), excludeList->end(),
                        [&cell](const ember::Ref<CharacterGroup>& ex) { return ex.Get() == &cell; });
  });
}

std::vector<ember::Vec2> CharacterGroupGrid::GetAllGroupCentersWithHero() const {
  std::vector<ember::Vec2> centres;
  for (const ember::Ref<CharacterGroup>& cell : groups) {
    if (cell && !cell->IsEmpty()) centres.push_back(cell->WorldPosition());
  }
  return centres;
}

std::pair<CharacterGroup*, CharacterGroup*> CharacterGroupGrid::GetRandomPairInFirstRow() const {
  if (cols < 2) return {nullptr, nullptr};
  // The range ends one lower than in GetRandomColumn, so that col + 1 is still a column.
  const int col = RandomInt(0, cols - 1);
  return {At(0, col), At(0, col + 1)};
}

CharacterGroupGrid::Cells CharacterGroupGrid::GetRandomColumn() const {
  if (cols <= 0) return {};
  return Column(RandomInt(0, cols));
}

std::pair<CharacterGroupGrid::Cells, CharacterGroupGrid::Cells> CharacterGroupGrid::GetRandomColumnPair()
    const {
  if (cols <= 1) return {};
  const int col = RandomInt(0, cols - 1);
  return {Column(col), Column(col + 1)};
}

CharacterGroupGrid::Cells CharacterGroupGrid::GetRandomGroups(int number) const {
  // Draws from the stored list, not the index, so cells that BuildIndex skipped take part too.
  return GetRandomUniqueElements(groups, number);
}

}  // namespace emberwall
