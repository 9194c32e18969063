/*
 * Picks the limit for one way of paying from the table's fields, loaded or default; a method added
 * to the enum without a case here would get 0.
 */
#include "config/hero_level_reset_global_data_config.h"

#include "config/global_data_config_reader.h"

namespace emberwall {

EMBER_TABLE_WITH_DEFAULT(HeroLevelResetConfig, HeroLevelResetGlobalDataConfig,
                         "HeroLevelResetGlobalDataConfig", 20)

int HeroLevelResetGlobalDataConfig::GetMaxResetCount(EHeroLevelResetMethod method) const {
  switch (method) {
    case EHeroLevelResetMethod::Free: return maxFreeResetCount;
    case EHeroLevelResetMethod::Ads: return maxAdsResetCount;
    case EHeroLevelResetMethod::Currency: return maxCurrencyResetCount;
  }
  return 0;
}

}  // namespace emberwall
