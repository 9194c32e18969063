// The second gameplay tutorial: the player's second run, with the golem challenge, the lucky gates and the
// mythic recipe. The manager runs the tutorial's 18 steps, serves the scripted spins and heroes to the spin
// button, counts the scripted lucky rolls, holds the flag of the one mythic summon, and keeps the enemies
// of the current scripted wave so that steps can stop them near the wall, freeze them and free them. It
// exists with the run's managers and works only once the run's start-up in play mode Tutorial2 has
// started it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "battle/tutorials/tutorial_enemy_cache.h"
#include "battle/tutorials/tutorial_step_runner.h"
#include "foundation/game_enums.h"
#include "foundation/singleton.h"

namespace emberwall {

class EnemyControllerBase;
class TutorialMobManager;

class TutorialGamePlay2Manager final : public Singleton<TutorialGamePlay2Manager> {
 public:
  bool IsSummonedMythic = false;  // the recipe screen has made the tutorial's mythic

  // Takes the hero list and the wave spawner, then Begin().
  void Init() override;
  // Builds the steps afresh and starts the first. Counters, the mythic flag and the enemies keep their
  // values.
  void Begin();

  // ---- Steps
  // Completes the current step and starts the next; a completion asked for inside another (a step that
  // ends itself from its start) advances once more. After the last step: nothing.
  void CompleteCurrentStep() { runner_.CompleteCurrentStep(); }
  // Completes only while `step` is current; answers whether it was.
  bool TryCompleteStep(const TutorialStep* step) { return runner_.TryCompleteStep(step); }
  // Leaves the current step for the first later step of the named class.
  bool SkipToStep(std::string_view step) { return runner_.SkipTo(step); }
  bool IsCurrentStepNamed(std::string_view step) const { return runner_.IsCurrentStepNamed(step); }
  int StepIndex() const { return runner_.StepIndex(); }
  int StepCount() const { return runner_.StepCount(); }
  TutorialStep* CurrentStep() const { return runner_.CurrentStep(); }

  // ---- Scripted spins, heroes and rolls
  // The next id of the tutorial's hero list, cycling; an empty entry, or an empty list (with an error),
  // gives a random hero of `fallbackTier` (empty when the tier has none).
  std::string GetNextHeroId(HeroTier fallbackTier);
  int FirstSpinCount() const { return firstSpinCount; }
  void SetFirstSpinCount(int count) { firstSpinCount = count; }
  bool IsFirstSpinDone() const;
  // Every scripted spin row has been played; later spins are random.
  bool IsNotFixedSpinResult() const;
  int LuckyCount() const { return luckyCount; }
  void SetLuckyCount(int count) { luckyCount = count; }
  // The lesson's lucky rolls have all been made.
  bool IsCompleteLuckySpin() const;

  // ---- The scripted waves' enemies
  void CacheEnemy(EnemyControllerBase* enemy) { cachedEnemies.Cache(enemy); }
  bool AreEnemiesCached() const { return cachedEnemies.Any(); }
  const std::vector<ember::Ref<EnemyControllerBase>>& CachedEnemies() const {
    return cachedEnemies.Enemies();
  }
  void ClearCachedEnemies() { cachedEnemies.Clear(); }
  // Something is cached, every cached enemy is dead and the wave has spawned all it holds.
  bool AreAllEnemiesDead();
  // Something is cached and every cached enemy is frozen (or dead), though more may be on the way.
  bool AreAllEnemiesIdling() { return cachedEnemies.AllIdling(); }
  float GetOrAssignStopDistance(const EnemyControllerBase& enemy) {
    return cachedEnemies.GetOrAssignStopDistance(enemy);
  }
  void CheckStopMovingDistance() { cachedEnemies.CheckStopMovingDistance(); }
  void EnemiesChangeToMoveState() { cachedEnemies.ChangeToMoveState(); }
  void EnemiesChangeToStaticState() { cachedEnemies.ChangeToStaticState(); }

  // True in the second gameplay tutorial's run while the save has it not done: the spin button, the lucky
  // gates, the recipe screen and the golem's death consult the manager only then.
  static bool IsTutorialRun();
  // The live manager of such a run, or null.
  static TutorialGamePlay2Manager* Live();

  DESCRIBE(TutorialGamePlay2Manager, ember::Component)

 protected:
  void Update() override { runner_.Update(); }
  void OnDestroy() override { runner_.CancelAndDisposeStepToken(); }

 private:
  TutorialMobManager* GetActiveMobManager();

  TutorialStepRunner runner_{TutorialStepRunner::Nesting::Nest};
  std::vector<std::string> heroIds;
  int heroIdIndex = 0;
  int firstSpinCount = 0;
  int luckyCount = 0;
  TutorialEnemyCache cachedEnemies;
  ember::Ref<TutorialMobManager> mobManager;
};

}  // namespace emberwall
