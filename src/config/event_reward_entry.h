// One entry of an offer list (the shop's energy, gold and gem bundles, level offers): what it grants, what
// it costs and how it is claimed: free, by ad, for currency or by purchase.
#pragma once

#include <string>

#include "config/game_resource.h"
#include "config/table_enums.h"

namespace emberwall {

EMBER_ENUM(EStoreProductType, Consumable = 0, NonConsumable = 1, Subscription = 2, Unknown = 3)

struct EventRewardEntry {
  std::string id;
  std::string sprIcon;
  emberwall::ClaimMethod claimMethod = emberwall::ClaimMethod::Free;
  int maxClaimCount = 0;  // below 1: unlimited
  GameResourcePtr cost;
  GameResourceList rewards;
  std::string iapProductId;
  EStoreProductType iapProductType = EStoreProductType::Consumable;
  float iapPrice = 0;
  float value = 0;

  DESCRIBE(EventRewardEntry, void, id, sprIcon, claimMethod, maxClaimCount, cost, rewards, iapProductId,
           iapProductType, iapPrice, value)
};

}  // namespace emberwall
