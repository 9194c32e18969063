// What the current level has counted for its result screen and the quests.
#pragma once

#include "foundation/singleton.h"

namespace emberwall {

// TODO(run-orchestration): the level's result; the roster only counts merges.
class LevelResult final : public Singleton<LevelResult> {
 public:
  void SetMergedHero() {}

  DESCRIBE(LevelResult, ember::Component)
};

}  // namespace emberwall
