// Which lobby features are unlocked.
#pragma once

#include "foundation/singleton.h"

namespace emberwall {

// TODO(feature-unlocks): declared with neutral answers until it is built.
class FeatureUnlockManager : public Singleton<FeatureUnlockManager> {
  DESCRIBE(FeatureUnlockManager, ember::Component)
};

}  // namespace emberwall
