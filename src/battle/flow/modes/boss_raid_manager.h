// The boss raid's service: the chosen stage and its buffs.
#pragma once

#include "foundation/singleton.h"

namespace emberwall {

// TODO(boss-raid): declared with neutral answers until it is built.
class BossRaidManager : public Singleton<BossRaidManager> {
  DESCRIBE(BossRaidManager, ember::Component)
};

}  // namespace emberwall
