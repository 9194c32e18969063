// GameManager steers the game between its top states: the lobby's main menu and a run of one play mode. The
// scene handler hands it the state after each scene load; the run itself is built later.
#pragma once

#include <utility>

#include "foundation/game_enums.h"
#include "foundation/singleton.h"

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
  bool IsGameMode(EGamePlayMode mode) const { return mode_ == mode; }
  // The (chapter, sub-chapter) a campaign or crown-mission run plays: the save's selected campaign pair
  // ((0, 0) before the login).
  std::pair<int, int> GetCampaignChapterSelection() const;

 private:
  EGameState state_ = EGameState::None;
  EGamePlayMode mode_ = EGamePlayMode::None;

  DESCRIBE(GameManager, ember::Component)
};

}  // namespace emberwall
