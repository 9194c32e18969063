/*
 * Numbers the board's cells, searches them for a place, a hero or a merge, locks some at random
 * and clears rows of heroes. Searches walk characterGroups in list order and return the first
 * match, so the order of that list decides which of several fitting cells wins. Start has to run
 * before rows come from the cache; until then row removal asks the grid directly.
 */
#include "battle/board/slot_manager.h"

#include <algorithm>

#include "battle/board/character_group.h"
#include "battle/board/character_group_grid.h"
#include "battle/heroes/hero_base.h"
#include "battle/run/hero_manager.h"
#include "foundation/random_draw.h"

namespace emberwall {

void SlotManager::Start() {
  Init();
  // The three rows are filled together, so row 0 stands for all of them. Init has run by now, so
  // the cells have their index and layer order before the grid receives them.
  if (CharacterGroupGrid* grid = Grid(); grid && !_rowCache[0]) {
    grid->Init(characterGroups);
    for (int row = 0; row < 3; ++row) _rowCache[static_cast<std::size_t>(row)] = grid->GetRow(row);
  }
}

void SlotManager::Init() {
  // The guard matters because the loop below advances startingLayerOrder itself: a second pass
  // would give the cells new, higher layers.
  if (_initialised) return;
  _initialised = true;
  for (std::size_t i = 0; i < characterGroups.size(); ++i) {
    if (characterGroups[i]) characterGroups[i]->Setup(static_cast<int>(i), startingLayerOrder);
    // A null entry still uses up its index and its step. With a start of 10 and a step of 5, cells
    // 0, 1 and 2 get 10, 15 and 20 even if cell 1 is missing.
    startingLayerOrder += stepLayerOrder;
  }
}

CharacterGroupGrid* SlotManager::Grid() const { return characterGroupGrid.Get(); }

bool SlotManager::Usable(const CharacterGroup& cell) const {
  return !cell.IsLocked() && !cell.IsStatusLocked();
}

CharacterGroup* SlotManager::GetEmptyCharacterGroup() const {
  for (const ember::Ref<CharacterGroup>& cell : characterGroups) {
    if (cell && cell->IsEmpty() && Usable(*cell)) return cell.Get();
  }
  return nullptr;
}

CharacterGroup* SlotManager::GetGroupCanPutHero(int heroInstanceID) const {
  for (const ember::Ref<CharacterGroup>& cell : characterGroups) {
    // Joining a hero's own group comes before opening a new cell. A full or locked group is passed
    // over, and the hero then goes to an empty cell, or nowhere if the result is null.
    if (cell && Usable(*cell) && !cell->IsFull() && !cell->IsEmpty() &&
        cell->HeroInstanceId() == heroInstanceID)
      return cell.Get();
  }
  return GetEmptyCharacterGroup();
}

CharacterGroup* SlotManager::GetCharacterGroupById(int id) const {
  for (const ember::Ref<CharacterGroup>& cell : characterGroups) {
    if (cell && cell->GroupId() == id) return cell.Get();
  }
  return nullptr;
}

CharacterGroup* SlotManager::GetCharacterGroupByHeroId(const std::string& heroId) const {
  for (const ember::Ref<CharacterGroup>& cell : characterGroups) {
    // Locks are not tested here, so a hero in a locked cell is found too.
    if (!cell || cell->IsEmpty()) continue;
    if (const HeroBase* head = cell->HeroRepresentative(); head && head->id == heroId) return cell.Get();
  }
  return nullptr;
}

CharacterGroup* SlotManager::FindMergeableCharacterGroup() const {
  for (const ember::Ref<CharacterGroup>& cell : characterGroups) {
    if (cell && cell->CanMerge()) return cell.Get();
  }
  return nullptr;
}

std::optional<std::string> SlotManager::GetPotentialHeroIdToMerge(HeroTier tier) const {
  auto first = [&](auto&& test) -> std::optional<std::string> {
    for (const ember::Ref<CharacterGroup>& cell : characterGroups) {
      if (!cell || cell->IsEmpty() || !Usable(*cell) || !test(*cell)) continue;
      if (const HeroBase* head = cell->HeroRepresentative()) return head->id;
    }
    return std::nullopt;
  };
  // Two full passes: a cell that passes the first test wins over one that passes just the lower
  // test, even when the latter stands earlier in the list.
  if (auto id = first([tier](const CharacterGroup& cell) { return cell.HasPotentialToMerge(tier); }))
    return id;
  return first([tier](const CharacterGroup& cell) { return cell.HasLowerPotentialToMerge(tier); });
}

void SlotManager::ToggleCgPreSelect(bool toggle) {
  // Cells are touched on a change of state alone, so repeated calls with the same value cost
  // nothing.
  if (toggle == _isToggle) return;
  _isToggle = toggle;
  for (const ember::Ref<CharacterGroup>& cell : characterGroups) {
    if (cell) cell->EnablePreSelectBg(toggle);
  }
}

void SlotManager::LockRandomCharacterGroups(int targetLockedCount) {
  int locked = 0;
  std::vector<CharacterGroup*> candidates;
  for (const ember::Ref<CharacterGroup>& cell : characterGroups) {
    if (!cell) continue;
    if (cell->IsLocked()) {
      ++locked;
    } else {
      candidates.push_back(cell.Get());
    }
  }
  // The target is a total, not an addition: with 2 cells locked and a target of 5, 3 more are
  // wanted, and if 2 candidates remain, n is 2. A target already met changes nothing.
  const int missing = targetLockedCount - locked;
  if (missing < 1 || candidates.empty()) return;
  const int n = std::min(missing, static_cast<int>(candidates.size()));
  for (int i = 0; i < n; ++i) {
    const auto pick = static_cast<std::size_t>(RandomInt(0, static_cast<int>(candidates.size())));
    candidates[pick]->LockCharacterGroup();
    // Erasing the pick keeps a cell from being drawn twice, and the next draw reads the shrunken
    // size.
    candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(pick));
  }
}

const SlotManager::Cells* SlotManager::TryGetCachedRow(int row) const {
  if (row < 0 || row >= 3) return nullptr;
  const std::optional<Cells>& cached = _rowCache[static_cast<std::size_t>(row)];
  // Null means either a row outside 0 to 2 or a row not cached yet.
  return cached ? &*cached : nullptr;
}

void SlotManager::RemoveAllHeroesOfRow(int row) {
  if (const Cells* cached = TryGetCachedRow(row)) {
    HeroManager::Ins().RemoveAllHeroesAtGroups(*cached);
  } else if (CharacterGroupGrid* grid = Grid()) {
    HeroManager::Ins().RemoveAllHeroesAtGroups(grid->GetRow(row));
  }
}

}  // namespace emberwall
