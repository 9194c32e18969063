// GameVersionGateChecker reads the oldest version that may still be played from the remote settings, once
// a process, at start-up. It blocks only when "force_update" is true and that version is newer than the
// game's; a missing, slow (over 5 s), damaged or failing source lets the player in.
#pragma once

#include <string>
#include <string_view>

#include "engine/async/task.h"

namespace emberwall {

class GameVersionGateChecker {
 public:
  static constexpr const char* kForceUpdateKey = "force_update";
  static constexpr double kFetchTimeoutSeconds = 5;  // of real time: the gate runs before anything moves

  // True when the game may be used.
  static ember::Task<bool> CheckVersion(std::string versionKey, std::string version);
  // Compares "." separated parts as whole numbers, skipping parts that are not; when none decides, the
  // version with more parts is newer. "1.10" is newer than "1.9", "1.2.0" than "1.2".
  static bool IsVersionNewer(std::string_view latest, std::string_view current);
};

}  // namespace emberwall
