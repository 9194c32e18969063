// Holds the current run's resources: a new set at every run start, handed out to the wallet and the screens.
#pragma once

#include <memory>

#include "foundation/singleton.h"

namespace emberwall {

class UserInGameData;

class UserInGameDataManager final : public Singleton<UserInGameDataManager> {
 public:
  UserInGameDataManager();
  ~UserInGameDataManager() override;

  // A fresh set, initialised; called once at every run start, after the artifacts and before the heroes.
  void LoadUserInGameData();
  // Null before the first run start of the scene.
  UserInGameData* GetUserInGameData() const { return _userInGameData.get(); }

 private:
  std::unique_ptr<UserInGameData> _userInGameData;

 public:
  DESCRIBE(UserInGameDataManager, ember::Component)
};

}  // namespace emberwall
