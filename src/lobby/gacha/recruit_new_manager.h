// The recruit gacha's pity counters and rolls.
#pragma once

#include "foundation/singleton.h"

namespace emberwall {

// TODO(recruit): declared with neutral answers until it is built.
class RecruitNewManager : public Singleton<RecruitNewManager> {
  DESCRIBE(RecruitNewManager, ember::Component)
};

}  // namespace emberwall
