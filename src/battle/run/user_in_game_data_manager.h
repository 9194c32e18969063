// The run's own data, made fresh for every run.
#pragma once

#include "foundation/singleton.h"

namespace emberwall {

// TODO(run-data): declared with neutral answers until it is built.
class UserInGameDataManager : public Singleton<UserInGameDataManager> {
 public:
  void LoadUserInGameData() {}

  DESCRIBE(UserInGameDataManager, ember::Component)
};

}  // namespace emberwall
