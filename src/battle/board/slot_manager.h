// The board: its 3 x 6 cells of heroes and the slots they stand in.
#pragma once

#include "foundation/singleton.h"

namespace emberwall {

class CharacterGroup;

class SlotManager final : public Singleton<SlotManager> {
 public:
  // The cell of that id, or null.
  CharacterGroup* GetCharacterGroupById(int characterGroupId) const;
  // TODO(board-cells): where a new hero of the template goes (a cell of its kind with room, else the first
  // free empty cell); until the board places heroes no cell takes one.
  CharacterGroup* GetGroupCanPutHero(int) const { return nullptr; }

  DESCRIBE(SlotManager, ember::Component)
};

}  // namespace emberwall
