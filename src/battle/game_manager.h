// GameManager steers the game between its top states: the lobby's main menu and a run of one play mode. The
// scene handler hands it the state after each scene load; the run itself is built later.
#pragma once

#include "foundation/game_enums.h"
#include "foundation/singleton.h"
#include "shell/startup/scene_handler.h"

namespace emberwall {

enum class EGameState { None = 0, MainMenu = 1, GamePlay = 2 };

class GameManager : public Singleton<GameManager> {
 public:
  // TODO(run-orchestration): enter the state; until runs are built it only remembers it.
  void ChangeGameState(EGameState state, EGamePlayMode mode) {
    state_ = state;
    mode_ = mode;
  }
  EGameState GameState() const { return state_; }
  EGamePlayMode PlayMode() const { return mode_; }

  // TODO(run-orchestration): the game's time scale; until runs are built the speed and the pause are only
  // remembered.
  void SetGameSpeed(float speed) { speed_ = speed; }
  float GameSpeed() const { return speed_; }
  bool IsGameSpeed(float speed) const { return speed_ > speed - 0.01f && speed_ < speed + 0.01f; }
  void SetPauseState(bool pause) { paused_ = pause; }
  bool IsPaused() const { return paused_; }
  // The level, mob and hero managers and the pools clean up before the scene goes.
  void CleanUpScene(EGameScene) {}
  // The lobby tab a finished run returns to.
  ENavigation Navigation() const { return navigation_; }
  void SetNavigation(ENavigation value) { navigation_ = value; }
  // The lobby's speed-play option.
  bool IsSpeed() const { return false; }

 private:
  EGameState state_ = EGameState::None;
  EGamePlayMode mode_ = EGamePlayMode::None;
  float speed_ = 1;
  ENavigation navigation_ = ENavigation::None;
  bool paused_ = false;

  DESCRIBE(GameManager, ember::Component)
};

}  // namespace emberwall
