// What the two claim engines share: the claims whose store purchase is still running, keyed by the claimed
// row's id and found again by the product id that the store answers with, and the row's price type in the
// store layer's terms.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "config/event_reward_entry.h"
#include "platform/purchases.h"

namespace emberwall {

inline ember::platform::ProductType ToProductType(EStoreProductType type) {
  return static_cast<ember::platform::ProductType>(static_cast<int>(type));
}

// One claim per row id at a time. `Row` is kept by value: a callback that comes after the table or the
// screen that asked was replaced still finds what was bought.
template <typename Row, typename OnClaimed>
class PendingStoreClaims {
 public:
  struct Claim {
    std::string productId;
    Row row;
    OnClaimed onClaimed;
  };

  bool Has(const std::string& row_id) const { return claims_.contains(row_id); }
  void Add(const std::string& row_id, std::string product_id, Row row, OnClaimed on_claimed) {
    claims_.insert_or_assign(row_id, Claim{std::move(product_id), std::move(row), std::move(on_claimed)});
  }
  // Removes and answers the first claim bought under `product_id`; none when no claim has it.
  std::optional<Claim> Take(const std::string& product_id) {
    if (product_id.empty()) return std::nullopt;
    for (auto it = claims_.begin(); it != claims_.end(); ++it) {
      if (it->second.productId != product_id) continue;
      Claim claim = std::move(it->second);
      claims_.erase(it);
      return claim;
    }
    return std::nullopt;
  }

 private:
  std::map<std::string, Claim> claims_;
};

}  // namespace emberwall
