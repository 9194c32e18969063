// The blood path's service: the chosen path, its debuffs and restriction screen, and the stat values its
// debuffs change.
#pragma once

#include "battle/run/in_game_stat_applier.h"
#include "config/blood_path_global_data_config.h"
#include "foundation/singleton.h"

namespace emberwall {

// TODO(blood-path): the path's debuffs; until then every keyed value passes through.
class BloodPathManager : public Singleton<BloodPathManager> {
 public:
  int ApplyIntStat(EStatKey key, int baseValue) const { return baseValue; }
  bool HasDebuff(EBloodPathDebuff debuff) const { return false; }

  DESCRIBE(BloodPathManager, ember::Component)
};

}  // namespace emberwall
