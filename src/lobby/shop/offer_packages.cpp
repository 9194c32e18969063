/*
 * Finds what an offer kind sells, words the prices and checks the offer table's content. Lookups
 * start at Loaded, which asks the config loader for the table registered below, and Find then
 * picks one offer of the kind. The packages handed out are pointers into that table, not copies,
 * so they last only as long as it does. The rule at the end reports rows that could not be sold as
 * intended, and groups battle-pass packages with the same BattlePassPackagesByTrack that callers
 * use.
 */
#include "lobby/shop/offer_packages.h"

#include <map>

#include "config/battle_pass_data_config.h"
#include "config/global_data_config_loader.h"
#include "config/global_data_config_reader.h"
#include "config/table_checks.h"
#include "foundation/extension_text.h"
#include "foundation/localization.h"
#include "foundation/string_tables.h"
#include "lobby/shop/battle_pass_manager.h"
#include "lobby/shop/store_price.h"

namespace emberwall {

namespace {
// Nothing uses this object by name: constructing it registers the table under the asset name that
// Loaded asks for, with ReadTable as its reader.
const detail::TableRegistrar offer_packages_registration{{"", OfferPackagesConfig::ASSET,
                                                          "OfferPackagesConfig", TableLoad::ByInstance, 0,
                                                          &detail::ReadTable<OfferPackagesConfig>, nullptr}};
}  // namespace

const OfferPackagesConfig* OfferPackagesConfig::Loaded() {
  GlobalDataConfigLoader* tables = GlobalDataConfigLoader::Find();
  return tables ? tables->Table<OfferPackagesConfig>(ASSET) : nullptr;
}

const OfferPackages* OfferPackagesConfig::Find(EIAPType type) const {
  const OfferPackages* best = nullptr;
  for (const OfferPackages& offer : offers) {
    // Only a strictly higher priority replaces the best so far: of 5, 8 and 8 the second row wins.
    // The null test lets the first match in even with a negative priority.
    if (offer.iapType == type && (!best || offer.priority > best->priority)) best = &offer;
  }
  return best;
}

// Null means no table or no offer of the kind; an offer that sells nothing gives an empty list
// instead.
const std::vector<EventPackageEntry>* OfferPackagesConfig::PackagesOf(EIAPType type) {
  const OfferPackagesConfig* table = Loaded();
  const OfferPackages* offer = table ? table->Find(type) : nullptr;
  return offer ? &offer->eventPackageEntries : nullptr;
}

// The result points into the given vector, which must outlive it and not be resized meanwhile.
// Tracks keep the order in which they first appear: packages for A, B and A again give A with the
// third package, then B.
std::vector<std::pair<std::string, const EventPackageEntry*>> BattlePassPackagesByTrack(
    const std::vector<EventPackageEntry>& packages) {
  std::vector<std::pair<std::string, const EventPackageEntry*>> by_track;
  for (const EventPackageEntry& package : packages) {
    // Only the first entry decides. The cast of a null entry is null too, so a package without
    // entries is skipped here.
    const auto* entry = dynamic_cast<const PackageBattlePassEntry*>(package.FirstEntry());
    if (!entry) continue;
    const std::string track = BattlePassManager::GetValidTrackId(entry->targetId);
    bool replaced = false;
    for (auto& [id, shown] : by_track) {
      // The pair is bound by reference, so this swaps the package in place and the track keeps its
      // position.
      if (id == track) shown = &package, replaced = true;
    }
    if (!replaced) by_track.emplace_back(track, &package);
  }
  return by_track;
}

std::string PackagePriceText(const EventPackageEntry* package) {
  if (!package) return {};
  switch (package->claimMethod) {
    case ClaimMethod::Free: return ExtensionLocalization::GetString("Shop", "Free", "Free");
    case ClaimMethod::SpendCurrency:
      // A currency price without a cost gives no text, not a price of zero.
      if (!package->cost) return {};
      return std::string(ToRichTextTag(package->cost->GetResourceType())) + " " +
             package->cost->GetAmount().ToStringUI();
    case ClaimMethod::IAP:
      // Without a selected locale the price is worded for "en".
      return StorePriceText(package->iapPrice, StringTables::Current().SelectedLocale().value_or("en"));
    default: return {};
  }
}

std::string OfferProductPrice(std::string_view product_id) {
  const OfferPackagesConfig* table = OfferPackagesConfig::Loaded();
  // An empty id is turned away first, or it could match a package that has no product id.
  if (!table || product_id.empty()) return {};
  for (const OfferPackages& offer : table->offers) {
    for (const EventPackageEntry& package : offer.eventPackageEntries) {
      // Searches the packages of every offer, also of those that Find would pass over for a higher
      // priority. The first store package with the id gives the price.
      if (package.claimMethod == ClaimMethod::IAP &&
          EventPackageEntryClaimer::GetIapProductId(&package) == product_id)
        return PackagePriceText(&package);
    }
  }
  return {};
}

// Every package is bought, and its first entry sets its window, so it is never of 0 days. The battle pass's
// offer sells each paid track once, through the store, for a season: a package of no days could not be
// bought in a second season.
TABLE_RULE(OfferPackagesSellWhatTheyName) {
  const auto* table = tables.Get<OfferPackagesConfig>(std::string(OfferPackagesConfig::ASSET));
  // May be null. Each battle-pass package is then reported at its track check, and the search for
  // unsold tracks is skipped.
  const auto* pass = tables.Get<BattlePassDataConfig>("IAPBattlePassDataConfig");
  if (!table) return;
  const std::string file = std::string(OfferPackagesConfig::ASSET) + ".json";
  // A privilege or a login pass sold by two memberships would make both look active.
  std::map<std::string, std::size_t> sold_by;
  for (std::size_t o = 0; o < table->offers.size(); ++o) {
    const OfferPackages& offer = table->offers[o];
    // Takes the memberships as one unbroken run of enum values: a kind numbered between these two
    // joins the check, one outside it does not.
    if (offer.iapType < EIAPType::RemoveAdsMember || offer.iapType > EIAPType::HappyMondayMembership)
      continue;
    for (std::size_t i = 0; i < offer.eventPackageEntries.size(); ++i) {
      for (const PackageEntryPtr& entry : offer.eventPackageEntries[i].packageEntries) {
        if (!entry) continue;
        // emplace leaves an existing record alone, so the map keeps the first offer that sells an
        // id. If offers 2 and 5 both sell it, the problem is placed at offer 5 and names offer 2.
        // Several packages of one offer may share an id.
        auto [at, added] = sold_by.emplace(entry->targetId, o);
        if (added || at->second == o) continue;
        report.Problem(file, Place("offers", o) + "." + Place("eventPackageEntries", i, "packageEntries"),
                       entry->targetId + " is sold by " + Place("offers", at->second) + " too");
      }
    }
  }
  // No problem ends the loop, so one run reports all that is wrong with a table.
  for (std::size_t o = 0; o < table->offers.size(); ++o) {
    const OfferPackages& offer = table->offers[o];
    const std::string place = Place("offers", o);
    if (offer.iapType == EIAPType::None) report.Problem(file, place + ".iapType", "expected an offer kind");
    for (std::size_t i = 0; i < offer.eventPackageEntries.size(); ++i) {
      const EventPackageEntry& package = offer.eventPackageEntries[i];
      const std::string at = place + "." + Place("eventPackageEntries", i);
      const PackageEntry* first = package.FirstEntry();
      if (package.id.empty()) report.Problem(file, at + ".id", "expected an id");
      if (package.claimMethod == ClaimMethod::WatchAd)
        report.Problem(file, at + ".claimMethod", "an ad package can never be claimed");
      // Only 0 is refused here, since -1 days stands for an entry that lasts for good.
      if (!first || first->durationDays == 0)
        report.Problem(file, at + ".packageEntries", "expected a first entry of some days");
      // The first purchase gives its one-time pass once and for good: a timed one would pay again after
      // every later purchase.
      if (offer.iapType == EIAPType::FirstPurchase &&
          (!dynamic_cast<const PackageLoginPassEntry*>(first) || !first->IsPermanent()))
        report.Problem(file, at + ".packageEntries", "expected first a login-pass entry for good (-1 days)");
      if (offer.iapType != EIAPType::BattlePass) continue;
      const auto* track = dynamic_cast<const PackageBattlePassEntry*>(first);
      if (package.claimMethod != ClaimMethod::IAP) report.Problem(file, at + ".claimMethod", "expected IAP");
      // Stricter than the check above: -1 days passes there but fails here, because a season's
      // package has to run out.
      if (!track || track->durationDays <= 0 || !pass || !pass->GetTrack(track->targetId))
        report.Problem(file, at + ".packageEntries",
                       "expected first a battle-pass entry of a paid track with days above 0");
    }
    // Each battle-pass offer must cover all tracks by itself: two offers with half of them each
    // are both reported, as only one offer of a kind is shown.
    if (offer.iapType != EIAPType::BattlePass || !pass) continue;
    const auto by_track = BattlePassPackagesByTrack(offer.eventPackageEntries);
    for (const BattlePassTrackReward& track : pass->tracks) {
      bool sold = false;
      // Only first entries count in this grouping, so a track named by a package's second entry
      // still counts as unsold.
      for (const auto& [id, package] : by_track) sold |= id == track.id;
      if (!sold)
        report.Problem(file, place + ".eventPackageEntries", "expected a package for track " + track.id);
    }
  }
}

}  // namespace emberwall
