// Idle recon: what the player earns while away. Every `smallRewardInterval` seconds adds `smallRewards` once
// and every `bigRewardInterval` seconds `bigRewards`, until `maxTimeReward` seconds after recon started. A
// quick recon pays `rewardTimerPerQuickRecon` seconds' worth at once, in whole ticks. Small rewards grow with
// campaign progress by the type's increase value. All times are seconds.
#pragma once

#include <string_view>
#include <vector>

#include "config/game_resource.h"
#include "config/global_data_config.h"
#include "engine/core/type_info.h"

namespace emberwall {

struct ResourceIncreaseValuePerChapterRecon {
  EResourceType resourceType = EResourceType::None;
  float value = 0;  // a fraction of the tick's amount per cleared sub-chapter

  DESCRIBE(ResourceIncreaseValuePerChapterRecon, void, resourceType, value)
};

class ReconGlobalDataConfig final : public GlobalDataConfig {
 public:
  int smallRewardInterval = 0;
  int bigRewardInterval = 0;
  GameResourceList smallRewards;
  GameResourceList bigRewards;
  std::vector<ResourceIncreaseValuePerChapterRecon> rewardsIncreaseValues;
  int maxTimeReward = 0;
  int rewardTimerPerQuickRecon = 0;
  int reconByAdsPerDay = 0;
  int reconByEnergyPerDay = 0;
  int reconByEnergyCost = 0;

  std::string_view SheetLoadName() const override { return "ReconGlobalDataConfig"; }

  // The amount of the first small reward of the type; zero when none.
  BigNumber GetAmountByResourceType(EResourceType type) const;
  // 0 for a type without a row (the content check makes sure every small reward's type has one).
  float GetIncreaseValueByResourceType(EResourceType type) const;

  DESCRIBE(ReconGlobalDataConfig, void, smallRewardInterval, bigRewardInterval, smallRewards, bigRewards,
           rewardsIncreaseValues, maxTimeReward, rewardTimerPerQuickRecon, reconByAdsPerDay,
           reconByEnergyPerDay, reconByEnergyCost)
};

}  // namespace emberwall
