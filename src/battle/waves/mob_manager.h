// The run's wave spawner: spawns a wave's profiles one after another.
#pragma once

#include "foundation/singleton.h"

namespace emberwall {

struct EnemyWaveDataConfig;

// TODO(waves): declared with neutral answers until it is built.
class MobManager : public Singleton<MobManager> {
 public:
  virtual void StartSpawningEnemy(const EnemyWaveDataConfig& wave) {}

  DESCRIBE(MobManager, ember::Component)
};

}  // namespace emberwall
