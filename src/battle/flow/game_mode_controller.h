// GameModeController starts a level when its mode's rule is met: after a delay (with the start notice), when
// the player presses continue, after some spins, once the free spins are used, or when the heroes are chosen.
// Starting sends "level_start" and begins the level. It also measures the level's play time in real seconds,
// leaving out the time the game is paused and the time the app is in the background.
//
// It lives beside the game manager for the whole process, so the gameplay tear-down cancels a start that is
// still waiting: a level left before it began never begins in the torn-down run.
#pragma once

#include "config/game_mode_rule_data_config.h"
#include "engine/async/cancellation.h"
#include "engine/async/task.h"
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace emberwall {

class LevelManager;

class GameModeController : public ember::Component {
 public:
  static constexpr float NOTIFY_START_GAME_HIDE_LEAD_TIME = 0.75f;  // seconds before the start

  // Once per run: takes the level's start rule and arms it.
  void Setup(LevelManager* levelManager);
  // Begins the level once; later calls do nothing.
  void TryStart();
  // Begins the level whatever the rule (the boss raid's battle button).
  void StartGame() { TryStart(); }
  void OnContinuePressed();
  // The spin state reports each free spin it uses; `isFreeSpin` is false for the last one.
  void OnSpinPerformed(bool isFreeSpin);
  // Whole seconds of play so far, never below 0.
  int GetPlayTimeSeconds();
  bool IsTutorialGameMode() const;
  bool IsStarted() const { return _started; }
  // The delayed start and the unlock-card wait of the run being left end without starting anything.
  void CancelPendingStart();

  // The app went to the background (true) or came back; lost or gained focus.
  void OnApplicationPause(bool paused);
  void OnApplicationFocus(bool focused);

 protected:
  void Update() override;

 private:
  ember::Task<bool> CampaignUnlockCardStepAsync();
  ember::Task<> DelayedStartAsync();
  ember::Task<> UnlockCardOnlyAsync();
  void UpdatePlayTime();
  double Now() const;
  void SendLevelStart();

  GameModeStartRule _gameModeStartRule;
  ember::Ref<LevelManager> _levelManager;
  bool _hasRule = false;
  bool _started = false;
  bool _isAppActive = true;
  int _spinCounter = 0;
  double _levelPlayTimeSeconds = 0;
  double _lastPlayTimeRealtime = 0;
  ember::CancellationSource startCancellation_;

  DESCRIBE(GameModeController, ember::Component)
};

}  // namespace emberwall
