/*
 * Turns a claimed event package into changes to the player's battle pass, login pass and privilege
 * data. The manager's calls go through one claimer, which tests the package, takes the payment or
 * waits for the store, applies the entries and then records the package's own activation window.
 * The entries write to their own save sections, creating the login pass and privilege sections on
 * demand. Store answers reach the claimer's state through weak pointers, so they may arrive after
 * it has gone. Windows are counted in UTC day indexes.
 */
#include "lobby/shop/event_package.h"

#include "config/global_data_config_loader.h"
#include "config/package_reward_datas_config.h"
#include "foundation/time_manager_utc.h"
#include "lobby/shop/battle_pass_tracks.h"
#include "player/recon_data.h"
#include "player/user_data.h"
#include "player/user_data_manager.h"
#include "player/user_event_package_data.h"
#include "player/user_login_pass_data.h"
#include "player/user_privilege_pack_data.h"
#include "player/user_resource.h"
#include "player/user_resource_data.h"
#include "shell/iap_manager.h"

namespace emberwall {
namespace {

void Save(std::string_view reason) {
  if (UserDataManager* save = UserDataManager::Find()) save->SaveUserData(reason);
}

// Creates the section on first use and initialises it on each call. The section stays owned by
// `data`, so the returned pointer is for immediate use.
UserLoginPassData* LoginPasses(UserData& data) {
  if (!data.LoginPassData) data.LoginPassData = std::make_shared<UserLoginPassData>();
  data.LoginPassData->Initialize();
  return data.LoginPassData.get();
}

UserPrivilegePackData* Privileges(UserData& data) {
  if (!data.PrivilegePackData) data.PrivilegePackData = std::make_shared<UserPrivilegePackData>();
  data.PrivilegePackData->Initialize();
  return data.PrivilegePackData.get();
}

// A timed privilege would shorten one the player owns for good, so it blocks its whole package.
bool BlockedByPermanentPrivilege(const EventPackageEntry& package) {
  UserData* data = UserResource::Data();
  if (!data || !data->PrivilegePackData) return false;
  for (const PackageEntryPtr& entry : package.packageEntries) {
    // The cast also drops empty entries, since a dynamic_cast of null gives null. A permanent
    // grant can't shorten anything and is passed over; an inert entry of 0 days is not, so it
    // blocks the package too when the player owns that privilege for good.
    if (!dynamic_cast<const PackagePrivilegePackEntry*>(entry.get()) || entry->durationDays < 0) continue;
    auto owned = data->PrivilegePackData->GetPack(entry->targetId);
    if (owned && owned->IsPermanent()) return true;
  }
  return false;
}

}  // namespace

// ---- Entries

bool PackageBattlePassEntry::CanApplyCore() const {
  return !targetId.empty() && CanPurchaseBattlePassTrack(targetId);
}

bool PackageBattlePassEntry::ApplyCore() {
  return !targetId.empty() && TryUnlockBattlePassTrack(targetId, durationDays);
}

bool PackageLoginPassEntry::CanApplyCore() const {
  UserData* data = UserResource::Data();
  if (targetId.empty() || !data) return false;
  // Judged without creating anything: a missing section or a missing pass means that no earlier
  // activation stands in the way.
  if (!data->LoginPassData) return true;
  auto pass = data->LoginPassData->GetPass(targetId);
  return !pass || pass->CanActivate(TimeManagerUTC::ToDayIndexUtc(), durationDays);
}

bool PackageLoginPassEntry::ApplyCore() {
  UserData* data = UserResource::Data();
  if (targetId.empty() || !data) return false;
  auto pass = LoginPasses(*data)->GetOrCreatePass(targetId);
  const int today = TimeManagerUTC::ToDayIndexUtc();
  // Asked again here because a package passes its own test when any one entry can apply, so this
  // entry may be one that can't.
  if (!pass || !pass->CanActivate(today, durationDays)) return false;
  // A one-time reward is never offered twice: its pass keeps its claims when bought again.
  bool reset = true;
  if (GlobalDataConfigLoader* tables = GlobalDataConfigLoader::Find()) {
    if (const auto* passes = tables->PackageRewardDatasConfig()) {
      // A OneTime row gives false; a row of another claim type, an id without a row, or missing
      // tables give true.
      const LoginPassData* row = passes->GetDataById(targetId);
      reset = !row || row->claimType != LoginPassClaimType::OneTime;
    }
  }
  pass->Activate(today, durationDays, reset);
  return true;
}

bool PackagePrivilegePackEntry::CanApplyCore() const {
  UserData* data = UserResource::Data();
  if (targetId.empty() || !data) return false;
  // Unlike the login pass test, this one creates the privilege section when it is missing, so even
  // a query can add to the player's data in memory.
  return Privileges(*data)->CanActivate(targetId, TimeManagerUTC::ToDayIndexUtc(), durationDays);
}

bool PackagePrivilegePackEntry::ApplyCore() {
  UserData* data = UserResource::Data();
  if (targetId.empty() || !data) return false;
  UserPrivilegePackData* privileges = Privileges(*data);
  const int today = TimeManagerUTC::ToDayIndexUtc();
  const bool quick_recon = targetId == UserPrivilegePackData::QuickReconAmountPrivilegeId;
  // Must be read before Activate, or a first activation could no longer be told from an extension.
  const bool was_active = privileges->IsActive(targetId, today);
  if (!privileges->Activate(targetId, today, durationDays)) return false;
  // Comes after the activation, so that the energy is set with the new privilege already in place.
  if (data->ResourceData) data->ResourceData->SetEnergyValue();
  // Only a first activation adds today's quick recons; from tomorrow on the daily reset counts the bonus.
  if (quick_recon && !was_active && data->ReconData)
    data->ReconData->AddQuickReconAdsRemaining(privileges->GetQuickReconAmountBonus(today));
  return true;
}

// ---- Packages

bool EventPackageEntry::HasValidEntry() const {
  // One entry with a duration is enough: durations of 0 and 7 give true, while 0 and 0, or an
  // empty list, give false.
  for (const PackageEntryPtr& entry : packageEntries)
    if (entry && entry->HasValidDuration()) return true;
  return false;
}

bool EventPackageEntry::HasPermanentEntry() const {
  for (const PackageEntryPtr& entry : packageEntries)
    if (entry && entry->IsPermanent()) return true;
  return false;
}

bool EventPackageEntryApplier::CanApply(const EventPackageEntry* package) {
  if (!package || package->packageEntries.empty() || BlockedByPermanentPrivilege(*package)) return false;
  for (const PackageEntryPtr& entry : package->packageEntries)
    if (entry && entry->CanApply()) return true;
  return false;
}

bool EventPackageEntryApplier::Apply(const EventPackageEntry* package) {
  if (!package || package->packageEntries.empty() || BlockedByPermanentPrivilege(*package)) return false;
  bool any = false;
  // There is no early exit: if the second of three entries refuses, the first and third are still
  // applied and the result is true.
  for (const PackageEntryPtr& entry : package->packageEntries)
    if (entry && entry->Apply()) any = true;
  if (!any) return false;
  Save("Apply");
  return true;
}

// ---- The claim engine

struct EventPackageEntryClaimer::State {
  // The claimer holds this through a shared pointer, so that a store callback can watch it weakly
  // and lock it only while it works.
  Hooks hooks;
  PendingStoreClaims<EventPackageEntry, std::function<void()>> purchases;

  bool CanClaim(const EventPackageEntry& package) const {
    if (package.id.empty() || !package.HasValidEntry()) return false;
    // While the window is active, a package of one 30-day entry stays claimable, but one with
    // entries of 30 and -1 days does not. Without the hook a package never counts as claimed.
    if (hooks.isClaimed && hooks.isClaimed(package)) return !package.HasPermanentEntry();
    return true;
  }
  // The tests every claim passes before it is paid, and again when a purchase completes.
  bool Claimable(const EventPackageEntry& package) const {
    return CanClaim(package) && EventPackageEntryApplier::CanApply(&package);
  }
  bool Complete(const EventPackageEntry& package, const std::function<void()>& on_claimed) const {
    // Apply saves on its own, before the activation is recorded below; the change hook is what
    // lets the owner save that record as well.
    if (!CanClaim(package) || !EventPackageEntryApplier::Apply(&package)) return false;
    if (!hooks.markClaimed || !hooks.markClaimed(package)) return false;
    if (hooks.onClaimChanged) hooks.onClaimChanged();
    if (on_claimed) on_claimed();
    return true;
  }
};

EventPackageEntryClaimer::EventPackageEntryClaimer(Hooks hooks) : state_(std::make_shared<State>()) {
  state_->hooks = std::move(hooks);
}

bool EventPackageEntryClaimer::CanClaim(const EventPackageEntry* package) const {
  return package && state_->CanClaim(*package);
}

bool EventPackageEntryClaimer::IsPending(const std::string& package_id) const {
  return state_->purchases.Has(package_id);
}

std::string EventPackageEntryClaimer::GetIapProductId(const EventPackageEntry* package) {
  if (!package) return {};
  return package->iapProductId.empty() ? package->id : package->iapProductId;
}

bool EventPackageEntryClaimer::TryClaim(const EventPackageEntry* package, std::function<void()> on_claimed) {
  if (!package) return false;
  // Runs ahead of the tests, so that they judge data the owner has already brought up to date.
  if (state_->hooks.prepareClaim) state_->hooks.prepareClaim();
  if (!state_->Claimable(*package)) return false;
  switch (package->claimMethod) {
    case ClaimMethod::WatchAd: return false;
    case ClaimMethod::IAP: break;
    default:
      // The price is taken after the tests above have passed. A free package, or one without a
      // cost, skips the payment and completes directly.
      if (package->claimMethod == ClaimMethod::SpendCurrency && package->cost &&
          !UserResource::TryConsume(package->cost->GetResourceType(), package->cost->GetAmount()))
        return false;
      return state_->Complete(*package, on_claimed);
  }
  std::string product_id = GetIapProductId(package);
  // A claim is filed under both ids: this guard looks it up by package id, while the store
  // callbacks name the product.
  if (product_id.empty() || state_->purchases.Has(package->id)) return false;
  // Filed before the store is called, because its answer may come inside that call and has to find
  // the claim.
  state_->purchases.Add(package->id, product_id, *package, std::move(on_claimed));
  std::weak_ptr<State> weak = state_;
  auto cancel = [weak](const std::string& product) {
    if (std::shared_ptr<State> state = weak.lock()) state->purchases.Take(product);
  };
  bool started = IAPManager::Ins().PurchaseProduct(
      product_id, ToProductType(package->iapProductType),
      [weak](const std::string& product) {
        std::shared_ptr<State> state = weak.lock();
        if (!state) return false;
        // The claim is taken out before it is completed, so a repeated answer for the same product
        // finds nothing and can't apply the package twice.
        auto claim = state->purchases.Take(product);
        return claim && state->Complete(claim->row, claim->onClaimed);
      },
      cancel, cancel);
  // A purchase that never started must not stay pending, or the guard above would refuse each
  // later try.
  if (!started) state_->purchases.Take(product_id);
  return started;
}

// ---- The manager

EventPackageEntryClaimer& EventPackageManager::Claimer() {
  // Built on first use and then kept, so pending purchases stay in one place. The `prepareClaim`
  // hook is left empty, and TryClaim then skips that step.
  if (claimer_) return *claimer_;
  EventPackageEntryClaimer::Hooks hooks;
  hooks.isClaimed = [this](const EventPackageEntry& package) { return IsPackageActive(&package); };
  hooks.markClaimed = [](const EventPackageEntry& package) {
    UserData* data = UserResource::Data();
    if (package.id.empty() || !data) return false;
    if (!data->EventPackageData) data->EventPackageData = std::make_shared<UserEventPackageData>();
    data->EventPackageData->Initialize();
    // An empty list or an empty first entry refuses the record, since the window's length comes
    // from there.
    const PackageEntry* first = package.FirstEntry();
    return first && data->EventPackageData->TryActivatePackage(package.id, first->durationDays,
                                                               TimeManagerUTC::ToDayIndexUtc());
  };
  hooks.onClaimChanged = [] { Save("OnEventPackageActivationChanged"); };
  claimer_ = std::make_unique<EventPackageEntryClaimer>(std::move(hooks));
  return *claimer_;
}

bool EventPackageManager::IsPackageActive(const EventPackageEntry* package) const {
  UserData* data = UserResource::Data();
  if (!package || !data || !data->EventPackageData) return false;
  return data->EventPackageData->IsPackageActive(package->id, TimeManagerUTC::ToDayIndexUtc());
}

bool EventPackageManager::CanActivatePackage(const EventPackageEntry* package) {
  // A running purchase is not part of this test; TryClaim refuses a second one by itself.
  return Claimer().CanClaim(package) && EventPackageEntryApplier::CanApply(package);
}

bool EventPackageManager::TryActivatePackage(const EventPackageEntry* package,
                                             std::function<void()> on_activated) {
  return Claimer().TryClaim(package, std::move(on_activated));
}

}  // namespace emberwall
