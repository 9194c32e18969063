// The current level: its waves, its wall and its result. Enemies read the wall they walk to from it.
#pragma once

#include <string>

#include "engine/core/object.h"
#include "foundation/singleton.h"

namespace emberwall {

class PlayerWallController;

// TODO(run-orchestration): the level flows of every mode; until they exist a level only holds its wall.
class LevelManager : public Singleton<LevelManager> {
 public:
  ember::Ref<PlayerWallController> playerWall;  // the wall the level found in the scene; empty without one

  // TODO(level-flow): the wave currently being played is the level's last one.
  virtual bool IsFinalWave() const { return false; }
  // TODO(level-flow): the wave count moves on by one.
  virtual void SetNextWave() {}
  // TODO(level-flow): hands the current wave to the wave spawner and announces it.
  virtual void NextWave() {}
  // TODO(level-flow): remembers an enemy kind met in this run for the result and the codex.
  virtual void StoreEnemyCodexData(const std::string& enemyId, int amount) {}

  DESCRIBE(LevelManager, ember::Component)
};

}  // namespace emberwall
