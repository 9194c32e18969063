// One daily gift of the shop: a reward the player takes for free or for watching an ad, once a day.
#pragma once

#include <memory>
#include <utility>

#include "config/game_resource.h"
#include "engine/core/type_info.h"

namespace emberwall {

EMBER_ENUM(EShopDailyGiftClaimType, Free = 0, Ads = 1)

class ShopDailyGiftData {
 public:
  ShopDailyGiftData() = default;
  ShopDailyGiftData(int gift_id, GameResourcePtr reward, EShopDailyGiftClaimType claim_type)
      : id(gift_id), resource(std::move(reward)), claimType(claim_type) {}

  int id = 0;  // its position in the list when made
  GameResourcePtr resource;
  bool isBought = false;  // claimed today
  EShopDailyGiftClaimType claimType = EShopDailyGiftClaimType::Free;

  DESCRIBE(ShopDailyGiftData, void, id, resource, isBought, claimType)
};

using ShopDailyGiftDataPtr = std::shared_ptr<ShopDailyGiftData>;

}  // namespace emberwall
