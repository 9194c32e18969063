// The shop and its daily items.
#pragma once

#include "foundation/singleton.h"

namespace emberwall {

// TODO(shop): declared with neutral answers until it is built.
class ShopManager : public Singleton<ShopManager> {
  DESCRIBE(ShopManager, ember::Component)
};

}  // namespace emberwall
