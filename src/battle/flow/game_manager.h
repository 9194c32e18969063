// GameManager steers the game between its top states: the lobby's main menu and a run of one play mode. The
// scene handler hands it the state after each scene load; it holds the current run's level and start rule.
#pragma once

#include <utility>

#include "engine/core/object.h"
#include "foundation/game_enums.h"
#include "foundation/singleton.h"

namespace emberwall {

class GameModeController;
class LevelManager;
struct GameModeRuleDataConfig;

enum class EGameState { None = 0, MainMenu = 1, GamePlay = 2 };

class GameManager : public Singleton<GameManager> {
 public:
  EGamePlayMode gamePlayMode = EGamePlayMode::None;
  ember::Ref<LevelManager> levelManager;
  ember::Ref<GameModeController> gameModeController;

  // TODO(run-orchestration): enter the state and start the mode's run; until runs are built it only remembers
  // it.
  void ChangeGameState(EGameState state, EGamePlayMode mode) {
    state_ = state;
    gamePlayMode = mode;
  }
  EGameState GameState() const { return state_; }
  EGamePlayMode PlayMode() const { return gamePlayMode; }
  bool IsGameMode(EGamePlayMode mode) const { return gamePlayMode == mode; }
  // The current level's rule, or null. TODO(run-orchestration): the mode's rule row.
  const GameModeRuleDataConfig* GameModeRule() const { return nullptr; }
  // The (chapter, sub-chapter) a campaign or crown-mission run plays: the save's selected campaign pair
  // ((0, 0) before the login).
  std::pair<int, int> GetCampaignChapterSelection() const;

 private:
  EGameState state_ = EGameState::None;

  DESCRIBE(GameManager, ember::Component)
};

}  // namespace emberwall
