// The run's lucky slots: each pays a hero of a tier for a price, with a chance in percent.
#pragma once

#include <vector>

#include "config/game_resource.h"
#include "config/global_data_config.h"

namespace emberwall {

struct InGameLuckyDataConfig {
  EInGameResourceType rewardType = EInGameResourceType::None;
  HeroTier tier = HeroTier::Common;
  InGameResource resourceRequire;  // the price of one try
  float chance = 0;                // percent
  DESCRIBE(InGameLuckyDataConfig, void, rewardType, tier, resourceRequire, chance)
};

class InGameLuckyGlobalDataConfig final : public GlobalDataConfig {
 public:
  std::string_view SheetLoadName() const override { return "InGameLuckyGlobalDataConfig"; }
  const std::vector<InGameLuckyDataConfig>& InGameLuckyDataConfigs() const { return inGameLuckyDataConfigs; }

  std::vector<InGameLuckyDataConfig> inGameLuckyDataConfigs;

  DESCRIBE(InGameLuckyGlobalDataConfig, void, inGameLuckyDataConfigs)
};

}  // namespace emberwall
