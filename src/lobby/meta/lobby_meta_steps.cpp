#include "lobby/meta/lobby_meta_steps.h"

#include "lobby/meta/new_chapter_meta_step.h"
#include "lobby/meta/progression_manager.h"
#include "player/user_data.h"
#include "player/user_data_manager.h"
#include "player/user_profile_data.h"
#include "player/user_tutorial_data.h"

namespace emberwall {

ember::Task<> NewChapterAnimationMetaStep::RunAsync(ember::CancellationToken token) {
  static_cast<void>(token);
  // TODO(chapter-map): open the home screen's Lobby tab and the map, block input and await NextChapter.
  return MetaStepDone(token);
}

int MainMenuTutorialMetaStep::Priority() const {
  switch (number_) {
    case 1: return 20;
    case 2: return 15;
    default: return 10;
  }
}

bool MainMenuTutorialMetaStep::IsDue(int number, const UserTutorialData& tutorial, int level) {
  switch (number) {
    case 1: return !tutorial.isCompletedMainMenuTutorial1.Value();
    case 2:
      return !tutorial.isCompletedMainMenuTutorial2.Value() &&
             tutorial.isCompletedGamePlayTutorial1.Value() && tutorial.isCompletedGamePlayTutorial2.Value();
    case 3: return level >= 2 && !tutorial.isCompletedMainMenuTutorial3.Value();
    case 4: return level >= 3 && !tutorial.isCompletedMainMenuTutorial4.Value();
    default: return false;
  }
}

bool MainMenuTutorialMetaStep::ShouldRun() {
  // TODO(tutorials): IsDue() of the live save once the lobby tutorials' managers exist; until then no
  // tutorial holds the lobby.
  return false;
}

ember::Task<> MainMenuTutorialMetaStep::RunAsync(ember::CancellationToken token) {
  static_cast<void>(token);
  if (ProgressionManager* progression = ProgressionManager::Find()) progression->SetRunNavigate(false);
  // TODO(tutorials): Begin(token) on the tutorial's manager, Cancel() on cancellation, await its end; then
  // mark tutorials 1 and 4 done and save with "RunAsync".
  return MetaStepDone(token);
}

bool IAPOfferUnlockMetaStep::ShouldRun() {
  // TODO(offers): IAPOfferUnlockManager::HasPendingPopup().
  return false;
}

ember::Task<> IAPOfferUnlockMetaStep::RunAsync(ember::CancellationToken token) {
  static_cast<void>(token);
  if (ProgressionManager* progression = ProgressionManager::Find()) progression->SetRunNavigate(false);
  // TODO(offers): await IAPOfferUnlockManager::ShowPendingPopupsAsync(token).
  return MetaStepDone(token);
}

}  // namespace emberwall
