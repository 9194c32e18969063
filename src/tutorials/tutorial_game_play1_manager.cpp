/*
 * Answers whether the game now running is the tutorial, false when there is none, and passes a
 * named step's completion on to the live manager.
 */
#include "tutorials/tutorial_game_play1_manager.h"

#include "battle/flow/game_manager.h"

namespace emberwall {

bool TutorialGamePlay1Manager::IsTutorialRun() {
  const GameManager* game = GameManager::Find();
  return game && game->GamePlayMode() == EGamePlayMode::Tutorial;
}

void TutorialGamePlay1Manager::CompleteStepIfLive(std::string_view step) {
  if (TutorialGamePlay1Manager* tutorial = Find()) tutorial->CompleteCurrentStepIf(step);
}

}  // namespace emberwall
