// The hero board of a run: its 18 cells in id order, their set-up, and the board-wide questions and commands
// that other parts use: where a new hero goes, which cell can merge or nearly can, the random locks of the
// slot-limit debuff, the pre-select backgrounds while a hero is dragged, and clearing a row. The grid index
// answers the geometric questions.
//
// The board sets itself up on its first frame (cells, grid, row cache), whatever the run's start-up order;
// it is never set up twice, since a second pass would shift every cell's sorting order.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "battle/board/character_group.h"
#include "battle/board/character_group_grid.h"
#include "foundation/game_enums.h"
#include "foundation/singleton.h"

namespace emberwall {

class SlotManager final : public Singleton<SlotManager> {
 public:
  using Cells = std::vector<ember::Ref<CharacterGroup>>;

  // ---- Scene fields
  Cells characterGroups;  // index = cell id
  ember::Ref<CharacterGroupGrid> characterGroupGrid;
  int startingLayerOrder = 100;
  int stepLayerOrder = 10;  // a cell uses its order - 1 to + 4

  // Sets up the cells with their ids and rising sorting orders; runs once, from the first frame.
  void Init() override;

  const Cells& CharacterGroups() const { return characterGroups; }
  CharacterGroupGrid* Grid() const;

  // The first cell that is empty and neither locked nor status-locked.
  CharacterGroup* GetEmptyCharacterGroup() const;
  // Where a new hero of the template goes: a cell of its kind with room, else the first free empty cell.
  CharacterGroup* GetGroupCanPutHero(int heroInstanceID) const;
  CharacterGroup* GetCharacterGroupById(int id) const;
  CharacterGroup* GetCharacterGroupByHeroId(const std::string& heroId) const;
  // The first cell that can merge; locks are not considered.
  CharacterGroup* FindMergeableCharacterGroup() const;
  // The hero id that brings a cell of the tier closest to a merge; empty when none.
  std::optional<std::string> GetPotentialHeroIdToMerge(HeroTier tier) const;
  void ToggleCgPreSelect(bool toggle);
  // Locks random unlocked cells until `targetLockedCount` are locked; never unlocks.
  void LockRandomCharacterGroups(int targetLockedCount);
  // The cached row; null for a row outside 0..2 or before the board has set itself up.
  const Cells* TryGetCachedRow(int row) const;
  void RemoveAllHeroesOfRow(int row);

 protected:
  void Start() override;

 private:
  bool Usable(const CharacterGroup& cell) const;

  bool _isToggle = false;
  bool _initialised = false;
  std::array<std::optional<Cells>, 3> _rowCache;

 public:
  DESCRIBE(SlotManager, ember::Component, characterGroups, characterGroupGrid, startingLayerOrder,
           stepLayerOrder)
};

}  // namespace emberwall
