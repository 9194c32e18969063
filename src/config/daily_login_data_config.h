// One day of a login calendar: its number and what claiming it pays.
#pragma once

#include <vector>

#include "config/game_resource.h"
#include "engine/core/type_info.h"

namespace emberwall {

struct DailyLoginDataConfig {
  int day = 0;
  GameResourceList rewards;

  // A cell of a single item shows that item alone.
  bool HasOneTypeOfResource() const { return rewards.size() == 1; }

  DESCRIBE(DailyLoginDataConfig, void, day, rewards)
};

}  // namespace emberwall
