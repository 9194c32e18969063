// The table values the wallet, the energy meter and recon run on, installed when the tables load: the
// general table's energy values, the user table's starting resources and the recon table. Until then the
// defaults below stand, which are the tables' own defaults where they have one.
#pragma once

#include <map>

#include "config/game_resource.h"

namespace emberwall {

struct EnergyRules {
  int maxEnergy = 30;              // base maximum
  int energyRestorePerTick = 1;    // base energy per tick
  double timeRestoreEnergy = 300;  // seconds per tick; above 0
};

struct ReconRules {
  double smallRewardInterval = 60;  // seconds
  double bigRewardInterval = 600;
  GameResourceList smallRewards;
  GameResourceList bigRewards;
  std::map<EResourceType, float> rewardsIncreaseValues;  // per cleared sub-chapter, a fraction
  double maxTimeReward = 28'800;                         // seconds of one window
  double rewardTimerPerQuickRecon = 3'600;               // seconds of rewards one quick recon gives
  int reconByAdsPerDay = 3;
  int reconByEnergyPerDay = 3;
  int reconByEnergyCost = 5;

  float GetIncreaseValueByResourceType(EResourceType type) const {
    auto found = rewardsIncreaseValues.find(type);
    return found == rewardsIncreaseValues.end() ? 0.0f : found->second;
  }
};

struct MetaRules {
  EnergyRules energy;
  ReconRules recon;
  GameResourceList startingResources;

  static MetaRules& Current();
};

}  // namespace emberwall
