// The blood path's service: the chosen path, its debuffs and restriction screen.
#pragma once

#include "foundation/singleton.h"

namespace emberwall {

// TODO(blood-path): declared with neutral answers until it is built.
class BloodPathManager : public Singleton<BloodPathManager> {
  DESCRIBE(BloodPathManager, ember::Component)
};

}  // namespace emberwall
