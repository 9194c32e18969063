// Where the player stands in the two gameplay tutorials, as the in-run screens ask it: a run without a save
// (a test of one screen) counts both as done.
#pragma once

#include "player/user_data.h"
#include "player/user_data_manager.h"
#include "player/user_tutorial_data.h"

namespace emberwall {

inline const UserTutorialData* InRunTutorialData() {
  UserDataManager* save = UserDataManager::Find();
  UserData* data = save ? save->GetUserData() : nullptr;
  return data ? data->TutorialData.get() : nullptr;
}

inline bool IsGamePlayTutorial1Done() {
  const UserTutorialData* tutorial = InRunTutorialData();
  return !tutorial || tutorial->isCompletedGamePlayTutorial1.Value();
}

inline bool IsGamePlayTutorial2Done() {
  const UserTutorialData* tutorial = InRunTutorialData();
  return !tutorial || tutorial->isCompletedGamePlayTutorial2.Value();
}

}  // namespace emberwall
