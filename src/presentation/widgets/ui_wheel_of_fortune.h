// UIWheelOfFortune marks the wheel on the lucky-wheel screens; the wheel screens drive it, it does nothing
// of its own.
#pragma once

#include "presentation/cached_behaviour.h"
#include "presentation/ui_custom_text.h"

namespace emberwall {

class UIWheelOfFortune : public CachedBehaviour {
  DESCRIBE(UIWheelOfFortune, CachedBehaviour)
};

}  // namespace emberwall
