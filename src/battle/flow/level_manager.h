// The current level: its waves, its wall, its summon price and its result.
#pragma once

#include <string>

#include "foundation/singleton.h"

namespace emberwall {

class PlayerWallController;

// TODO(run-orchestration): the level flows of every mode; the run parts read only these.
class LevelManager : public Singleton<LevelManager> {
 public:
  PlayerWallController* playerWall = nullptr;
  bool isFinalWave = false;
  int bossWave = 0;

  virtual int GetSummonPrice() const { return 0; }
  bool IsEndgame() const { return false; }
  void StoreEnemyCodexData(const std::string& enemyId, int amount) {}

  DESCRIBE(LevelManager, ember::Component)
};

}  // namespace emberwall
