// How often a hero's level may be reset, by each way of paying for it, and the price of a paid reset.
// Without a file the defaults serve: 1 free, 3 by ad and 999 paid resets.
#pragma once

#include "config/game_resource.h"
#include "config/global_data_config.h"

namespace emberwall {

EMBER_ENUM(EHeroLevelResetMethod, Free = 0, Ads = 1, Currency = 2)

class HeroLevelResetGlobalDataConfig final : public GlobalDataConfig {
 public:
  static constexpr const char* STR_CLAIM_METHOD = "ClaimMethod";
  static constexpr const char* STR_MAX_CLAIM_COUNT = "MaxClaimCount";
  static constexpr const char* STR_COST_RESOURCE = "CostResource";
  static constexpr const char* STR_COST_AMOUNT = "CostAmount";

  std::string_view SheetLoadName() const override { return "HeroLevelResetGlobalDataConfig"; }
  // 0 for a value outside the three methods.
  int GetMaxResetCount(EHeroLevelResetMethod method) const;

  int maxFreeResetCount = 1;
  int maxAdsResetCount = 3;
  int maxCurrencyResetCount = 999;
  GameResourcePtr resetCurrencyCost;

  DESCRIBE(HeroLevelResetGlobalDataConfig, void, maxFreeResetCount, maxAdsResetCount, maxCurrencyResetCount,
           resetCurrencyCost)
};

}  // namespace emberwall
