// One item for sale in the daily shop or the black market: the goods, the price as one requirement item
// and as an amount, the discount factor applied and whether it was bought today.
//
// Older files stored hero- and artifact-piece items as two subclasses with the hero or artifact id beside
// plain goods, or the id as an extra key. The repair turns them into plain items with specific goods. Any key
// of a stored item that the record does not define is kept in `legacyData` and written back, so a newer
// file's fields survive a round trip through this build.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "config/game_resource.h"
#include "engine/core/codec.h"
#include "engine/core/type_info.h"
#include "foundation/big_number.h"

namespace emberwall {

class ShopDailyItemData : public ember::Record {
 public:
  ShopDailyItemData() = default;
  ShopDailyItemData(int item_id, GameResourcePtr goods, GameResourceList requirements, BigNumber item_price,
                    float sale_off)
      : id(item_id),
        resource(std::move(goods)),
        resourceRequirements(std::move(requirements)),
        price(item_price),
        saleOff(sale_off) {}

  // The stored value of an extra key, as JSON text; empty when absent.
  const std::string* LegacyValue(std::string_view key) const;
  bool HasLegacyData() const { return !legacyData.empty(); }
  void DropLegacyData() { legacyData.clear(); }

  int id = 0;  // its position in its list when made
  GameResourcePtr resource;
  GameResourceList resourceRequirements;  // one item: the currency and the price
  BigNumber price;
  float saleOff = 1;  // the factor applied, 1 - discount percent / 100
  bool isBought = false;

  // Keys the record does not define, with their values as JSON text, in file order.
  std::vector<std::pair<std::string, std::string>> legacyData;

  DESCRIBE(ShopDailyItemData, void, id, resource, resourceRequirements, price, saleOff, isBought)
};

// Read from older files only; new items are plain.
class ShopDailyItemHeroPieceData final : public ShopDailyItemData {
 public:
  std::string heroId;
  DESCRIBE(ShopDailyItemHeroPieceData, ShopDailyItemData, heroId)
};

class ShopDailyItemArtifactPieceData final : public ShopDailyItemData {
 public:
  int artifactId = 0;
  DESCRIBE(ShopDailyItemArtifactPieceData, ShopDailyItemData, artifactId)
};

using ShopDailyItemDataPtr = std::shared_ptr<ShopDailyItemData>;

}  // namespace emberwall

namespace ember {
// The shared record's own reading and writing, with the keys it does not define kept aside.
template <>
const Codec& CodecOf<std::shared_ptr<emberwall::ShopDailyItemData>>();
}  // namespace ember
