// The process-wide state machine of the game: the mode being played, the current level and its start rule.
#pragma once

#include <utility>

#include "foundation/game_enums.h"
#include "foundation/singleton.h"

namespace emberwall {

class GameModeController;
class LevelManager;
struct GameModeRuleDataConfig;

// TODO(run-orchestration): the game manager's start-ups, states and speed; the run parts read only these.
class GameManager final : public Singleton<GameManager> {
 public:
  EGamePlayMode gamePlayMode = EGamePlayMode::None;
  LevelManager* levelManager = nullptr;
  GameModeController* gameModeController = nullptr;

  bool IsGameMode(EGamePlayMode mode) const { return gamePlayMode == mode; }
  // The current level's rule, or null.
  const GameModeRuleDataConfig* GameModeRule() const { return nullptr; }
  // The (chapter, sub-chapter) a campaign or crown-mission run plays.
  std::pair<int, int> GetCampaignChapterSelection() const { return {0, 0}; }

  DESCRIBE(GameManager, ember::Component)
};

}  // namespace emberwall
