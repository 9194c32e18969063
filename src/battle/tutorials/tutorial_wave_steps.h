// The wave steps that both gameplay tutorials take, over the tutorial's manager (`Manager::Ins()`, with the
// enemy cache and the step operations both managers have): the first wave brought in and held short of the
// wall, a held wave let go and fought to its end, and scripted waves played back to back.
#pragma once

#include <utility>
#include <vector>

#include "battle/flow/tutorial_level_manager.h"
#include "battle/tutorials/game_play_tutorial_screens.h"
#include "battle/tutorials/tutorial_step.h"

namespace emberwall::GamePlayTutorial {

// Wave 1 walks in and stops short of the wall; the step ends once all of it stands idle. AfterSpawn is what
// else a step does as the wave comes (the lesson it starts, the board it holds).
template <typename Manager>
class FirstWaveSpawnStep : public TutorialStep {
 public:
  void OnStepStart() override {
    if (TutorialLevelManager* level = Level()) level->SpawnEnemyWave(1);
    AfterSpawn();
  }
  void OnStepContinuous() override {
    Manager& manager = Manager::Ins();
    manager.CheckStopMovingDistance();
    if (manager.AreAllEnemiesIdling()) manager.CompleteCurrentStep();
  }
  void OnStepComplete() override {}

 protected:
  using TutorialStep::TutorialStep;
  virtual void AfterSpawn() {}
};

// The held wave walks on, the guide's overlay closed and the wave timer running; the step ends once the
// wave is dead, and then the tutorial forgets its enemies and the wave pays. BeforeRelease is what else a
// step does first (the screens it hides, the buttons it frees).
template <typename Manager>
class ReleaseHeldWaveStep : public TutorialStep {
 public:
  void OnStepStart() override {
    BeforeRelease();
    CloseOverlay();
    PauseWaveTimer(false);
    Manager::Ins().EnemiesChangeToMoveState();
  }
  void OnStepContinuous() override {
    if (Manager::Ins().AreAllEnemiesDead()) Manager::Ins().CompleteCurrentStep();
  }
  void OnStepComplete() override {
    Manager::Ins().ClearCachedEnemies();
    GrantCurrentWaveRewards();
  }

 protected:
  using TutorialStep::TutorialStep;
  virtual void BeforeRelease() {}
};

// `waves` back to back (PlayWaves), the cache cleared before each; the step ends after the last, or at once
// for an empty list.
template <typename Manager>
class SpawnWavesTutorial final : public TutorialStep {
 public:
  explicit SpawnWavesTutorial(std::vector<int> waves)
      : TutorialStep("SpawnWavesTutorial"), waveToSpawn(std::move(waves)) {}
  void OnStepStart() override {
    _waveIndex = 0;
    Manager::Ins().ClearCachedEnemies();
    if (waveToSpawn.empty()) {
      Manager::Ins().CompleteCurrentStep();
      return;
    }
    Run(PlayWaves(
        Owner(), this, &waveToSpawn, &_waveIndex, [] { Manager::Ins().ClearCachedEnemies(); },
        [this] { Manager::Ins().TryCompleteStep(this); }));
  }
  void OnStepContinuous() override {}
  void OnStepComplete() override {}

 private:
  std::vector<int> waveToSpawn;
  int _waveIndex = 0;
};

}  // namespace emberwall::GamePlayTutorial
