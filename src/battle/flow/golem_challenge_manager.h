// The golem challenge offered inside a run.
#pragma once

#include "foundation/singleton.h"

namespace emberwall {

// TODO(golem-challenge): declared with neutral answers until it is built.
class GolemChallengeManager : public Singleton<GolemChallengeManager> {
  DESCRIBE(GolemChallengeManager, ember::Component)
};

}  // namespace emberwall
