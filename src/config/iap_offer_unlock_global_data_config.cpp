/*
 * Registers the offer table and checks that each offer carries the data its kind needs. The rule
 * walks the offers in order, tests id and kind, then branches on the kind: three-pack offers,
 * passes that must not expire, or the relay pack; other kinds get no further test. Packs and relay
 * steps both go through CheckEntry. Two id sets and a relay counter live across the whole walk, so
 * clashes between different offers are found too, even between a pack and a relay step.
 */
#include "config/iap_offer_unlock_global_data_config.h"

#include <set>

#include "config/global_data_config_reader.h"
#include "config/reward_check.h"

namespace emberwall {

namespace {
const detail::TableRegistrar offer_registration{
    {"", "IAPOfferUnlockGlobalDataConfig", "IAPOfferUnlockGlobalDataConfig", TableLoad::ByInstance, 0,
     &detail::ReadTable<IAPOfferUnlockGlobalDataConfig>, nullptr}};

constexpr const char* kFile = "IAPOfferUnlockGlobalDataConfig.json";

// A kind missing from this list falls to default and its packs go unchecked, so a new three-pack
// kind must be added here. MythicOffer belongs to it; NewMythicOffer has its own branch in the
// rule.
bool IsThreePackKind(EIAPType type) {
  switch (type) {
    case EIAPType::LevelUpOfferPro:
    case EIAPType::Chapter:
    case EIAPType::KeyGacha:
    case EIAPType::ChapterRescue:
    case EIAPType::LevelUpOffer:
    case EIAPType::KeyGachaPro:
    case EIAPType::StarUpOffer:
    case EIAPType::MythicOffer: return true;
    default: return false;
  }
}

// Nothing returns early, so one entry can yield several problems. `at` is the entry's path in the
// table, and each problem adds its field to it.
void CheckEntry(const EventRewardEntry& entry, const std::string& at, ember::ContentReport& report) {
  if (entry.id.empty())
    report.Problem(kFile, at + ".id", "an entry needs an id: its claims are counted by it");
  // The negated form also reports NaN, which `iapPrice <= 0` would let through.
  if (entry.claimMethod == ClaimMethod::IAP && !(entry.iapPrice > 0))
    report.Problem(kFile, at + ".iapPrice", "a store entry shows its price");
  if (entry.claimMethod == ClaimMethod::SpendCurrency && !entry.cost)
    report.Problem(kFile, at + ".cost", "an entry paid in a resource needs its cost");
  CheckRewardItems(entry.rewards, kFile, at + ".rewards", report);
  if (entry.rewards.empty()) report.Problem(kFile, at + ".rewards", "an entry grants something");
}

}  // namespace

// Every offer has a unique id, a kind and the data its kind's screen reads; three-pack offers sell through
// the store, and a daily one has no lifetime limit (its counts never reset); one relay pack, whose steps
// each have a limit of at least one.
TABLE_RULE(OffersSellWhatTheirScreensShow) {
  const auto* table = tables.Get<IAPOfferUnlockGlobalDataConfig>("IAPOfferUnlockGlobalDataConfig");
  if (!table) return;
  std::set<std::string> ids;
  std::set<std::string> entry_ids;
  int relays = 0;
  for (std::size_t i = 0; i < table->offers.size(); ++i) {
    const IAPOfferUnlockDataConfig& offer = table->offers[i];
    const std::string at = "offers[" + std::to_string(i) + "]";
    // insert().second is false when the id is already there: with ids a, b, a the third offer is
    // reported. An empty id is never inserted.
    if (offer.id.empty() || !ids.insert(offer.id).second)
      report.Problem(kFile, at + ".id", "an offer needs an id of its own");
    if (offer.iapType == EIAPType::None) report.Problem(kFile, at + ".iapType", "an offer needs a kind");
    if (IsThreePackKind(offer.iapType)) {
      const auto* packs = offer.GetOfferData<BaseIAP3LevelDataConfig>();
      if (!packs || packs->eventRewardEntries.empty()) {
        report.Problem(kFile, at + ".offerDataConfig", "a three-pack offer needs its packs");
        // Needed because packs may be null here and the code below reads through it.
        continue;
      }
      // The type with the picture derives from BaseIAP3LevelDataConfig, so the cast above accepts
      // it as well as a plain pack list; this second cast tells them apart.
      if (offer.iapType == EIAPType::Chapter &&
          !offer.GetOfferData<IAPOfferChapterCompleteRewardDataConfig>())
        report.Problem(kFile, at + ".offerDataConfig", "a chapter offer shows its chapter's picture");
      for (std::size_t e = 0; e < packs->eventRewardEntries.size(); ++e) {
        const EventRewardEntry& entry = packs->eventRewardEntries[e];
        const std::string entry_at = at + ".offerDataConfig.eventRewardEntries[" + std::to_string(e) + "]";
        CheckEntry(entry, entry_at, report);
        if (!entry.id.empty() && !entry_ids.insert(entry.id).second)
          report.Problem(kFile, entry_at + ".id", "two packs would share their claim count");
        if (entry.claimMethod != ClaimMethod::IAP)
          report.Problem(kFile, entry_at + ".claimMethod", "a three-pack offer sells through the store");
        // A maxClaimCount of 0 stands for no limit: a daily pack with 1 is reported, while an
        // offer without daily reset may have either.
        if (offer.isDailyReset && entry.maxClaimCount != 0)
          report.Problem(kFile, entry_at + ".maxClaimCount",
                         "counts are for life: a daily offer would be sold out after its first day");
      }
    } else if (offer.iapType == EIAPType::FirstPurchase || offer.iapType == EIAPType::NewMythicOffer) {
      // Every store purchase activates the first-purchase pass again, and the new mythic offer's passes
      // are claimed while it is listed: neither may end with a window or a day.
      if (offer.HasDurationLimit() || offer.isDailyReset)
        report.Problem(kFile, at + ".durationHours", "expected no window and no daily reset for its passes");
    } else if (offer.iapType == EIAPType::PackRelay) {
      // Counted before the chain is looked at, so a relay pack with no chain still counts towards
      // the limit of one.
      ++relays;
      const auto* relay = offer.GetOfferData<RelayPackOfferDataConfig>();
      if (!relay || relay->listIAPRelay.empty()) {
        report.Problem(kFile, at + ".offerDataConfig", "a relay pack needs its chain");
        continue;
      }
      for (std::size_t e = 0; e < relay->listIAPRelay.size(); ++e) {
        const EventRewardEntry& entry = relay->listIAPRelay[e];
        const std::string entry_at = at + ".offerDataConfig.listIAPRelay[" + std::to_string(e) + "]";
        CheckEntry(entry, entry_at, report);
        if (!entry.id.empty() && !entry_ids.insert(entry.id).second)
          report.Problem(kFile, entry_at + ".id", "two steps would share their claim count");
        if (entry.maxClaimCount < 1)
          report.Problem(kFile, entry_at + ".maxClaimCount", "a relay step is claimed a set number of times");
      }
    }
  }
  if (relays > 1) report.Problem(kFile, "offers", "one relay pack at most: its screen shows one chain");
}

}  // namespace emberwall
