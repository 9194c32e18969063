// The level-end event that every mode's level sends as its run ends.
#pragma once

#include <string_view>

#include "foundation/game_enums.h"
#include "platform/analytics.h"

namespace emberwall {

class LevelManager;

// The mode, the level's number under `levelKey` ("chapter_id", "floor", "gate_id"), win or lose, the wave
// reached on a loss and the play time, beside what `fields` holds already (a mode's own counts).
void TrackLevelEnd(const LevelManager& level, EGamePlayMode mode, std::string_view levelKey, int number,
                   bool win, ember::platform::AnalyticsFields fields = {});

}  // namespace emberwall
