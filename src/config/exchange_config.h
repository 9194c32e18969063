// The hero-piece exchange: pieces of a hero of a tier given up for devil stones. No loader property holds
// it: GlobalDataConfigLoader::Instance<ExchangeConfig>("ExchangeConfig") reaches it.
#pragma once

#include <vector>

#include "config/big_number_codec.h"
#include "config/global_data_config.h"
#include "config/shared_enums.h"

namespace emberwall {

struct ExchangeReward {
  HeroTier heroTier = HeroTier::Common;
  BigNumber starShard;  // pieces given up per exchange; read as an integer
  int devilStone = 0;   // devil stones received per exchange
  DESCRIBE(ExchangeReward, void, heroTier, starShard, devilStone)
};

class ExchangeConfig final : public GlobalDataConfig {
 public:
  std::string_view SheetLoadName() const override { return "ExchangeConfig"; }
  // The tier's row; null when the tier is not exchangeable.
  const ExchangeReward* GetExchangeReward(HeroTier tier) const;

  std::vector<ExchangeReward> exchangeRewards;

  DESCRIBE(ExchangeConfig, void, exchangeRewards)
};

}  // namespace emberwall
