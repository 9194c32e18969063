// The blood path's service: it rolls the run's debuffs for the chosen sub-chapter, answers every stat
// question of the run from the debuffs' stat changes (and the sub-chapter's enemy hit-point bonus, its first
// entry), shows the restriction screen and starts the first wave when that screen closes. Nothing of the
// roll is saved: the chosen chapter and sub-chapter come from the blood-path save section.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "battle/flow/game_mode_service.h"
#include "battle/flow/modes/blood_path_debuffs.h"
#include "battle/run/in_game_stat_applier.h"
#include "config/blood_path_global_data_config.h"
#include "engine/async/cancellation.h"
#include "foundation/singleton.h"

namespace emberwall {

class BloodPathManager : public Singleton<BloodPathManager>,
                         public GameModeService,
                         public IInGameStatApplier {
 public:
  // Rolls the debuffs, builds the stat changes and schedules the restriction screen.
  void Init() override;
  // Lets each debuff undo what it hooked.
  void CleanUp() override;
  // The restriction screen closed: the debuffs act, and the level's first wave starts.
  void Begin();
  // The reroll after a rewarded ad: a new roll and new stat changes; the open screen shows them.
  void RefreshDebuff();
  bool HasDebuff(EBloodPathDebuff type) const;
  int ApplyIntStat(EStatKey key, int baseValue) override;
  float ApplyFloatStat(EStatKey key, float baseValue) override;
  // The running path's answer, or the base value when no blood path runs.
  static int IntStatOrBase(EStatKey key, int baseValue);
  static float FloatStatOrBase(EStatKey key, float baseValue);

  IInGameStatApplier* StatApplier() override { return this; }
  void StartRun(LevelManager& level) override { Init(); }
  void EndRun() override { CleanUp(); }

  const std::vector<EBloodPathDebuff>& DebuffTypes() const { return debuffsTypes; }
  const std::vector<StatMod>& StatCache() const { return _statCache; }
  int DebuffCount() const { return debuffCount; }
  bool HasBegun() const { return begun_; }

  // Milliseconds of real time before the restriction screen opens; authored on the template.
  float delayShowCanvas = 0;

 private:
  void InitDebuffs();
  void RebuildStatCaches();
  void ShowCanvasBloodPathRestriction();
  ember::Task<> ShowRestrictionAsync();

  std::vector<std::unique_ptr<BloodPathDebuffBase>> activeDebuffs;
  std::vector<EBloodPathDebuff> debuffsTypes;
  int currentChapter = 0;
  int currentSubChapter = 0;
  int debuffCount = 0;
  std::vector<StatMod> _statCache;
  float _hpMultiplier = 0;
  bool begun_ = false;
  ember::CancellationSource showCancellation_;

  DESCRIBE(BloodPathManager, ember::Component, delayShowCanvas)
};

}  // namespace emberwall
