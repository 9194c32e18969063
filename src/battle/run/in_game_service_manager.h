// The run's element damage service and the mode's stat rules.
#pragma once

#include "foundation/singleton.h"

namespace emberwall {

// TODO(run-services): declared with neutral answers until it is built.
class InGameServiceManager : public Singleton<InGameServiceManager> {
  DESCRIBE(InGameServiceManager, ember::Component)
};

}  // namespace emberwall
