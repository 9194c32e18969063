// The lucky wheel.
#pragma once

#include "foundation/singleton.h"

namespace emberwall {

// TODO(lucky-wheel): declared with neutral answers until it is built.
class LuckyWheelManager : public Singleton<LuckyWheelManager> {
  DESCRIBE(LuckyWheelManager, ember::Component)
};

}  // namespace emberwall
