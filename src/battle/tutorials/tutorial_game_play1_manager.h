// The first gameplay tutorial: a whole run that a new player gets before anything else. The manager runs
// the tutorial's steps, serves the scripted spins and heroes to the spin, merge and board code, keeps the
// enemies of the scripted waves so that steps can stop them near the wall, freeze them, set them walking
// and kill them, blocks or frees the heroes' attacks, and holds the flags that game code raises when the
// player has done what a step asks.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "battle/tutorials/tutorial_enemy_cache.h"
#include "battle/tutorials/tutorial_step_runner.h"
#include "config/tutorial_rows.h"
#include "engine/async/cancellation.h"
#include "foundation/singleton.h"

namespace emberwall {

class EnemyControllerBase;
class TutorialMobManager;
class DragonLordHumanForm;

class TutorialGamePlay1Manager final : public Singleton<TutorialGamePlay1Manager> {
 public:
  bool IsFirstMergedHero = false;  // the run's first merge has happened
  bool IsSelectedCard = false;     // the player has taken the card of the Card phase
  bool IsSwappedHero = false;      // the player has moved heroes between cells
  bool IsSummonedMythic = false;   // the recipe screen has summoned the tutorial's mythic
  ember::Ref<DragonLordHumanForm> DragonLord;

  // Takes the hero list and the wave spawner, then Begin().
  void Init() override;
  // Builds the steps afresh and starts the first. Phase, spin count, flags and enemies keep their values.
  void Begin();

  // ---- Steps
  // Ignored while a completion is under way (so never from a step's own start) and after the last step.
  void CompleteCurrentStep() { runner_.CompleteCurrentStep(); }
  // Completes only while `step` is current; answers whether it was.
  bool TryCompleteStep(const TutorialStep* step) { return runner_.TryCompleteStep(step); }
  // Completes when the current step is of the named class; answers whether it was.
  bool CompleteCurrentStepIf(std::string_view step) { return runner_.CompleteCurrentStepIf(step); }
  bool IsCurrentStep(const TutorialStep* step) const { return runner_.IsCurrentStep(step); }
  int StepIndex() const { return runner_.StepIndex(); }
  TutorialStep* CurrentStep() const { return runner_.CurrentStep(); }
  // The step list has run out, or the save has the tutorial done.
  bool IsCompleted() const;
  bool IsOnSession(ETutorialSession session) const { return currentSession == session; }
  void SetSession(ETutorialSession session) { currentSession = session; }

  // ---- Scripted spins and heroes
  // The next id of the tutorial's hero list, cycling; empty (with a warning) for an empty list.
  std::string GetNextHeroId();
  int FirstSpinCount() const { return firstSpinCount; }
  void SetFirstSpinCount(int count) { firstSpinCount = count; }
  bool IsFirstSpinDone() const;
  bool IsSecondSpinDone() const;
  // Every scripted spin row has been played; later spins are random.
  bool IsNotFixedSpinResult() const;

  // ---- The scripted waves' enemies
  void CacheEnemy(EnemyControllerBase* enemy) { cachedEnemies.Cache(enemy); }
  bool AreEnemiesCached() const { return cachedEnemies.Any(); }
  const std::vector<ember::Ref<EnemyControllerBase>>& CachedEnemies() const {
    return cachedEnemies.Enemies();
  }
  // With none cached: the wave spawner has spawned its whole wave and nothing lives. Else every cached
  // enemy is dead, once the wave is fully spawned.
  bool AreAllEnemiesDead();
  // Every cached enemy is frozen or dead; false with none cached.
  bool AreAllEnemiesIdling() { return cachedEnemies.AllIdling(); }
  void KillAllEnemies();
  void ClearCachedEnemies() { cachedEnemies.Clear(); }
  // Freezes the cached enemies that came within their stop distance of the wall.
  void CheckStopMovingDistance() { cachedEnemies.CheckStopMovingDistance(); }
  void EnemiesChangeToMoveState() { cachedEnemies.ChangeToMoveState(); }
  void EnemiesChangeToAttackState() { cachedEnemies.ChangeToAttackState(); }
  void EnemiesChangeToIdleState() { cachedEnemies.ChangeToIdleState(); }
  void EnemiesChangeToStaticState() { cachedEnemies.ChangeToStaticState(); }

  // ---- Heroes
  // The dragon lord leaves: its come-out, and every hero stands still. Nothing with no enemy cached.
  void BossDisappear();
  void SetHeroStateBlocked(bool blocked);
  // The table's mythic heroes, level 1, star 10.
  void SummonCustomHero();

  // True in the first gameplay tutorial's run.
  static bool IsTutorialRun();
  // The live tutorial's CompleteCurrentStepIf; nothing without one.
  static void CompleteStepIfLive(std::string_view step);

  DESCRIBE(TutorialGamePlay1Manager, ember::Component)

 protected:
  void Update() override { runner_.Update(); }
  void OnDestroy() override { runner_.CancelAndDisposeStepToken(); }

 private:
  TutorialMobManager* GetActiveMobManager();

  TutorialStepRunner runner_{TutorialStepRunner::Nesting::Refuse};
  ETutorialSession currentSession = ETutorialSession::None;
  std::vector<std::string> heroIds;
  int heroIdIndex = 0;
  int firstSpinCount = 0;
  TutorialEnemyCache cachedEnemies;
  ember::Ref<TutorialMobManager> mobManager;
};

}  // namespace emberwall
