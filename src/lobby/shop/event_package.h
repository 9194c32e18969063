// Event packages: offers that grant states rather than resources, a login pass, a paid battle-pass track or
// a privilege pack, each for a number of days or for good. A package's grants are package entries, one class
// per kind, applied in list order to their own save sections; the package's own activation window follows its
// first entry alone, and decides whether it may be bought again (an inactive package always may, an active
// one only when none of its entries is permanent, to lengthen it).
//
// EventPackageManager is the one owner of the package claim engine: every screen buys and tests packages
// through it.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "config/event_reward_entry.h"
#include "config/game_resource.h"
#include "foundation/singleton.h"
#include "lobby/shop/store_claims.h"

namespace emberwall {

// One grant of a package. `durationDays` below 0 is for good; 0 makes the entry inert.
class PackageEntry : public ember::Record {
 public:
  PackageEntry() = default;
  PackageEntry(std::string target_id, int duration_days)
      : targetId(std::move(target_id)), durationDays(duration_days) {}

  bool IsPermanent() const { return durationDays < 0; }
  bool HasValidDuration() const { return durationDays != 0; }
  bool CanApply() const { return HasValidDuration() && CanApplyCore(); }
  bool Apply() { return HasValidDuration() && ApplyCore(); }

  std::string targetId;  // a login pass, a battle-pass track or a privilege id
  int durationDays = 0;

  DESCRIBE(PackageEntry, void, targetId, durationDays)

 protected:
  virtual bool CanApplyCore() const = 0;
  virtual bool ApplyCore() = 0;
};

using PackageEntryPtr = std::shared_ptr<PackageEntry>;

class PackageBattlePassEntry final : public PackageEntry {
 public:
  using PackageEntry::PackageEntry;
  DESCRIBE(PackageBattlePassEntry, PackageEntry)

 protected:
  bool CanApplyCore() const override;
  bool ApplyCore() override;
};

class PackageLoginPassEntry final : public PackageEntry {
 public:
  using PackageEntry::PackageEntry;
  DESCRIBE(PackageLoginPassEntry, PackageEntry)

 protected:
  bool CanApplyCore() const override;
  bool ApplyCore() override;
};

class PackagePrivilegePackEntry final : public PackageEntry {
 public:
  using PackageEntry::PackageEntry;
  DESCRIBE(PackagePrivilegePackEntry, PackageEntry)

 protected:
  bool CanApplyCore() const override;
  bool ApplyCore() override;
};

struct EventPackageEntry {
  std::string id;                               // also the key of its activation record
  ClaimMethod claimMethod = ClaimMethod::Free;  // WatchAd packages can never be claimed
  GameResourcePtr cost;                         // for SpendCurrency; none is free
  std::vector<PackageEntryPtr> packageEntries;
  std::string iapProductId;  // empty: `id`
  EStoreProductType iapProductType = EStoreProductType::NonConsumable;
  float iapPrice = 0;  // shown only; the store charges its own
  float value = 0;     // shown when above 0

  // The first grant: it alone sets the package's window and is what pass screens read.
  const PackageEntry* FirstEntry() const {
    return packageEntries.empty() ? nullptr : packageEntries[0].get();
  }
  bool HasValidEntry() const;
  bool HasPermanentEntry() const;

  DESCRIBE(EventPackageEntry, void, id, claimMethod, cost, packageEntries, iapProductId, iapProductType,
           iapPrice, value)
};

class EventPackageEntryApplier {
 public:
  // False for no package, no entries, or a timed privilege that would shorten one the player owns for
  // good; else whether any entry can apply.
  static bool CanApply(const EventPackageEntry* package);
  // Applies every entry in order (each refuses by itself) and saves when at least one applied.
  static bool Apply(const EventPackageEntry* package);
};

class EventPackageEntryClaimer {
 public:
  struct Hooks {
    std::function<bool(const EventPackageEntry&)> isClaimed;
    std::function<bool(const EventPackageEntry&)> markClaimed;
    std::function<void()> prepareClaim;
    std::function<void()> onClaimChanged;
  };

  explicit EventPackageEntryClaimer(Hooks hooks);

  bool CanClaim(const EventPackageEntry* package) const;
  // A store package starts a purchase (true: started); any other claims at once (true: applied and
  // recorded). `on_claimed` runs once, after the package was applied and recorded.
  bool TryClaim(const EventPackageEntry* package, std::function<void()> on_claimed);
  bool IsPending(const std::string& package_id) const;
  static std::string GetIapProductId(const EventPackageEntry* package);

 private:
  struct State;
  std::shared_ptr<State> state_;
};

class EventPackageManager : public Singleton<EventPackageManager> {
 public:
  bool IsPackageActive(const EventPackageEntry* package) const;
  // What screens enable their buy buttons with.
  bool CanActivatePackage(const EventPackageEntry* package);
  bool TryActivatePackage(const EventPackageEntry* package, std::function<void()> on_activated);
  EventPackageEntryClaimer& Claimer();

 private:
  std::unique_ptr<EventPackageEntryClaimer> claimer_;

  DESCRIBE(EventPackageManager, ember::Component)
};

}  // namespace emberwall
