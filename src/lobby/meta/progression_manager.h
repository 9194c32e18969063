// The lobby's meta steps, run one after another.
#pragma once

#include "foundation/singleton.h"

namespace emberwall {

// TODO(meta-steps): declared with neutral answers until it is built.
class ProgressionManager : public Singleton<ProgressionManager> {
  DESCRIBE(ProgressionManager, ember::Component)
};

}  // namespace emberwall
