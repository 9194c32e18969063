// The board: its 3 x 6 cells of heroes and the slots they stand in.
#pragma once

#include "foundation/singleton.h"

namespace emberwall {

class CharacterGroup;

class SlotManager final : public Singleton<SlotManager> {
 public:
  // The cell of that id, or null.
  CharacterGroup* GetCharacterGroupById(int characterGroupId) const;

  DESCRIBE(SlotManager, ember::Component)
};

}  // namespace emberwall
