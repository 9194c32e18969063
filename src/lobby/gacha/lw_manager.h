// The lucky wheels' milestones and sales.
#pragma once

#include "foundation/singleton.h"

namespace emberwall {

// TODO(lucky-wheel): declared with neutral answers until it is built.
class LwManager : public Singleton<LwManager> {
  DESCRIBE(LwManager, ember::Component)
};

}  // namespace emberwall
