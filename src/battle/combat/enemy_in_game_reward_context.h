// The coin reward of one kill as it passes the reward pipeline: the enemy's own coins, a bonus (the MoreGift
// card), and a flag with which a rule replaces the whole reward by its bonus.
#pragma once

#include <cstdint>

#include "engine/core/object.h"

namespace emberwall {

class EnemyControllerBase;

struct EnemyInGameRewardContext {
  ember::Ref<EnemyControllerBase> enemy;
  std::int32_t baseReward = 0;
  std::int32_t bonusReward = 0;
  bool overrideReward = false;

  // The bonus alone when overridden, else base + bonus (wrapping as 32-bit integers do).
  std::int32_t FinalReward() const {
    if (overrideReward) return bonusReward;
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(baseReward) +
                                     static_cast<std::uint32_t>(bonusReward));
  }
};

}  // namespace emberwall
