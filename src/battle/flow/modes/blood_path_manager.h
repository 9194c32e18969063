// The blood path's service: the chosen path, its debuffs and restriction screen, and the stat values its
// debuffs change.
#pragma once

#include "battle/flow/game_mode_service.h"
#include "battle/run/in_game_stat_applier.h"
#include "config/blood_path_global_data_config.h"
#include "foundation/singleton.h"

namespace emberwall {

// TODO(blood-path): the path's debuffs; until then every keyed value passes through.
class BloodPathManager : public Singleton<BloodPathManager>,
                         public GameModeService,
                         public IInGameStatApplier {
 public:
  IInGameStatApplier* StatApplier() override { return this; }
  void StartRun(LevelManager& level) override { Init(); }
  void EndRun() override { CleanUp(); }
  int ApplyIntStat(EStatKey key, int baseValue) override { return baseValue; }
  float ApplyFloatStat(EStatKey key, float baseValue) override { return baseValue; }
  bool HasDebuff(EBloodPathDebuff debuff) const { return false; }

  DESCRIBE(BloodPathManager, ember::Component)
};

}  // namespace emberwall
