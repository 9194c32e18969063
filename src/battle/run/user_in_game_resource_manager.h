// The run's coins, spirit and income.
#pragma once

#include "foundation/singleton.h"

namespace emberwall {

// TODO(run-resources): declared with neutral answers until it is built.
class UserInGameResourceManager : public Singleton<UserInGameResourceManager> {
 public:
  // The run's coins, as a whole number.
  long long Coins() const { return 0; }

  DESCRIBE(UserInGameResourceManager, ember::Component)
};

}  // namespace emberwall
