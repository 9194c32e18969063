// The offers and their unlock conditions.
#pragma once

#include "foundation/singleton.h"

namespace emberwall {

// TODO(offers): declared with neutral answers until it is built.
class IAPOfferUnlockManager : public Singleton<IAPOfferUnlockManager> {
  DESCRIBE(IAPOfferUnlockManager, ember::Component)
};

}  // namespace emberwall
