// Infinity tower progress: the best floor a tower run reached. The two lists are kept in the file for the
// tower's team and pacts; nothing fills them yet.
#pragma once

#include <string>
#include <vector>

#include "engine/core/type_info.h"

namespace emberwall {

class InfinityTowerData {
 public:
  void Initialize() {}
  void SetBestFloor(int floor) { bestFloor = floor; }
  // A record below 0 (a damaged file) reads as no climb yet; true when it changed.
  bool Normalize() {
    if (bestFloor >= 0) return false;
    bestFloor = 0;
    return true;
  }

  std::vector<std::string> legionIds;
  std::vector<std::string> pactIds;
  int bestFloor = 0;

  DESCRIBE(InfinityTowerData, void, legionIds, pactIds, bestFloor)
};

}  // namespace emberwall
