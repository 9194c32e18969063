// What a package asks of the battle pass: whether a paid track can be bought and its unlock.
#pragma once

#include <string>

namespace emberwall {

// Whether the current season runs and its track `track_id` is not unlocked yet.
bool CanPurchaseBattlePassTrack(const std::string& track_id);
// Unlocks a paid track of the running season; the package's days never lengthen it.
bool TryUnlockBattlePassTrack(const std::string& track_id, int duration_days);

}  // namespace emberwall
