#include "battle/board/slot_manager.h"

namespace emberwall {

// TODO(board-grid): look the cell up among the board's cells.
CharacterGroup* SlotManager::GetCharacterGroupById(int) const { return nullptr; }

}  // namespace emberwall
