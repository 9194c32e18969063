// The relay pack's steps.
#pragma once

#include "foundation/singleton.h"

namespace emberwall {

// TODO(relay-pack): declared with neutral answers until it is built.
class RelayPackManager : public Singleton<RelayPackManager> {
  DESCRIBE(RelayPackManager, ember::Component)
};

}  // namespace emberwall
