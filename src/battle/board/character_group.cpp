#include "battle/board/character_group.h"

#include "presentation/ui_custom_text.h"  // completes the texts that CachedBehaviour describes

namespace emberwall {

// TODO(board-cell): show or hide the cell's lock from its heroes' statuses.
void CharacterGroup::RefreshStatusLock() {}

// TODO(board-cell): the cell's pre-select background.
void CharacterGroup::EnablePreSelectBg(bool) {}

}  // namespace emberwall
