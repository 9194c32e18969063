// The current level: its waves, its wall, its summon price and its result.
#pragma once

#include <string>

#include "engine/core/object.h"
#include "foundation/singleton.h"

namespace emberwall {

class PlayerWallController;

// TODO(run-orchestration): the level flows of every mode; the run parts read only these.
class LevelManager : public Singleton<LevelManager> {
 public:
  ember::Ref<PlayerWallController> playerWall;  // the wall the level found in the scene; empty without one
  bool isFinalWave = false;
  int bossWave = 0;

  virtual int GetSummonPrice() const { return 0; }
  bool IsEndgame() const { return false; }
  void StoreEnemyCodexData(const std::string& enemyId, int amount) {}

  DESCRIBE(LevelManager, ember::Component)
};

}  // namespace emberwall
