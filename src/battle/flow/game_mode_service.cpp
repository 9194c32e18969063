#include "battle/flow/game_mode_service.h"

namespace emberwall {

// An empty task: awaiting it goes on at once.
ember::Task<> GameModeService::PrepareRunAsync() { return {}; }

}  // namespace emberwall
