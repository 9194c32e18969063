// What a package asks of the battle pass: whether a paid track can be bought and its unlock.
#pragma once

#include <string>

namespace emberwall {

// TODO(battle-pass): neutral until the battle pass keeps its seasons.
// Whether the current season runs and its track `track_id` is not unlocked yet.
inline bool CanPurchaseBattlePassTrack(const std::string& track_id) { return false; }
// Unlocks a paid track, starting a season of `duration_days` when none runs.
inline bool TryUnlockBattlePassTrack(const std::string& track_id, int duration_days) { return false; }

}  // namespace emberwall
