// The offers of the lobby's offer column and their pop-ups: one row per offer, with what unlocks it, how long
// it lasts and what it sells. No loader property holds it:
// GlobalDataConfigLoader::Instance<IAPOfferUnlockGlobalDataConfig>("IAPOfferUnlockGlobalDataConfig").
#pragma once

#include <vector>

#include "config/global_data_config.h"
#include "config/iap_offer_unlock_data_config.h"

namespace emberwall {

class IAPOfferUnlockGlobalDataConfig final : public GlobalDataConfig {
 public:
  static constexpr std::string_view kAssetName = "IAPOfferUnlockGlobalDataConfig";
  std::string_view SheetLoadName() const override { return kAssetName; }

  std::vector<IAPOfferUnlockDataConfig> offers;

  DESCRIBE(IAPOfferUnlockGlobalDataConfig, void, offers)
};

}  // namespace emberwall
