// The result of a run: enemies slain, heroes summoned, cards and lucky wins by tier, rewards and waves,
// read by the result screens and the quests.
#pragma once

#include <memory>

#include "foundation/game_enums.h"
#include "player/game_resource.h"

namespace emberwall {

// TODO(level-result): the record of what the run did; until then only the end's rewards and waves are held.
class LevelResult {
 public:
  void SetGainCard(HeroTier, int) {}

  std::shared_ptr<GameResourceList> rewards;  // none until the result is set
  int maxWave = 0;
  int totalWave = 0;
  bool hasWave = false;
};

}  // namespace emberwall
