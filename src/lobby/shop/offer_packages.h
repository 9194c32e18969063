// What the shop's pass and membership offers sell: per offer kind, the event packages a player buys (a
// battle-pass track, a membership's login passes and privileges). The screens of an offer read its packages
// here, in table order.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "config/global_data_config.h"
#include "config/iap_offer_unlock_data_config.h"
#include "lobby/shop/event_package.h"

namespace emberwall {

struct OfferPackages {
  std::string id;
  EIAPType iapType = EIAPType::None;
  int priority = 0;  // of several offers of one kind, the highest is shown
  std::vector<EventPackageEntry> eventPackageEntries;

  DESCRIBE(OfferPackages, void, id, iapType, priority, eventPackageEntries)
};

class OfferPackagesConfig final : public GlobalDataConfig {
 public:
  static constexpr std::string_view ASSET = "IAPOfferPackagesConfig";

  std::vector<OfferPackages> offers;

  std::string_view SheetLoadName() const override { return "OfferPackagesConfig"; }
  // The loaded table, or null.
  static const OfferPackagesConfig* Loaded();
  // The offer of that kind with the highest priority (the first of equals); null for none.
  const OfferPackages* Find(EIAPType type) const;
  // The packages of the loaded table's offer of that kind; null without one.
  static const std::vector<EventPackageEntry>* PackagesOf(EIAPType type);

  DESCRIBE(OfferPackagesConfig, void, offers)
};

// The package of each track a battle-pass entry unlocks, keyed by track ("battle_pass_free" for an empty
// id); a later package for the same track replaces an earlier one.
std::vector<std::pair<std::string, const EventPackageEntry*>> BattlePassPackagesByTrack(
    const std::vector<EventPackageEntry>& packages);

// What a package costs as its buy button reads: "Free", the resource and its amount, or the store price in
// the player's currency; empty without one or for one that cannot be bought.
std::string PackagePriceText(const EventPackageEntry* package);
// The store price of an offer's package by its product id; empty for another product.
std::string OfferProductPrice(std::string_view product_id);

}  // namespace emberwall
