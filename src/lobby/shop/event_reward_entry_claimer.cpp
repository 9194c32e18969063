/*
 * Carries a reward entry from a claim request to its granted resources along three routes: at
 * once, after a rewarded ad, or after a store purchase. The routes share the preparation, the
 * early tests and the final Grant, which tests the limit again and records the claim before it
 * pays out. The hooks, the ad offers and the pending purchases live in one shared state, which the
 * asynchronous answers lock only while they work.
 */
#include "lobby/shop/event_reward_entry_claimer.h"

#include "player/user_resource.h"
#include "shell/iap_manager.h"

namespace emberwall {

struct EventRewardEntryClaimer::State {
  Hooks hooks;
  std::map<std::string, RewardedAdOffer> ads;  // one offer per entry id: its own ad at a time
  PendingStoreClaims<EventRewardEntry, OnClaimed> purchases;

  void Prepare() const {
    if (hooks.prepareClaim) hooks.prepareClaim();
  }
  bool CanClaim(const EventRewardEntry& entry) const {
    if (entry.id.empty()) return false;
    if (!hooks.getClaimCount) return true;
    // With a limit of 3, a count of 2 may claim and a count of 3 may not; a limit below 1 means no
    // limit at all.
    return entry.maxClaimCount < 1 || hooks.getClaimCount(entry) < entry.maxClaimCount;
  }
  // Records the claim, then grants. False when it refused or when the grant yielded nothing.
  bool Grant(const EventRewardEntry& entry, GameResourceList& granted) const {
    granted.clear();
    if (entry.rewards.empty() || !CanClaim(entry)) return false;
    if (!hooks.markClaimed || !hooks.markClaimed(entry)) return false;
    granted = UserResource::AddGameResource(entry.rewards);
    // Called even when the grant yielded nothing, because the claim has been recorded by then and
    // the owner still has to save it.
    if (hooks.onClaimChanged) hooks.onClaimChanged();
    return !granted.empty();
  }
};

EventRewardEntryClaimer::EventRewardEntryClaimer(Hooks hooks) : state_(std::make_shared<State>()) {
  state_->hooks = std::move(hooks);
}

int EventRewardEntryClaimer::GetClaimCount(const EventRewardEntry* entry) const {
  if (!entry || !state_->hooks.getClaimCount) return 0;
  return state_->hooks.getClaimCount(*entry);
}

bool EventRewardEntryClaimer::CanClaim(const EventRewardEntry* entry) const {
  return entry && state_->CanClaim(*entry);
}

bool EventRewardEntryClaimer::IsPending(const std::string& entry_id) const {
  // Looks up with find, since indexing the map would add an offer for each id that is merely asked
  // about.
  auto ad = state_->ads.find(entry_id);
  return state_->purchases.Has(entry_id) || (ad != state_->ads.end() && ad->second.IsShowing());
}

std::string EventRewardEntryClaimer::GetIapProductId(const EventRewardEntry* entry) {
  if (!entry) return {};
  return entry->iapProductId.empty() ? entry->id : entry->iapProductId;
}

bool EventRewardEntryClaimer::TryClaim(const EventRewardEntry* entry, OnClaimed on_claimed) {
  if (!entry) return false;
  if (entry->claimMethod == ClaimMethod::IAP) return ClaimInStore(*entry, std::move(on_claimed));
  if (entry->claimMethod == ClaimMethod::WatchAd) return ClaimByAd(*entry, std::move(on_claimed));
  GameResourceList granted;
  if (!ClaimNow(*entry, granted)) return false;
  if (on_claimed) on_claimed(granted);
  return true;
}

bool EventRewardEntryClaimer::ClaimNow(const EventRewardEntry& entry, GameResourceList& granted) {
  granted.clear();
  state_->Prepare();
  if (entry.rewards.empty() || !state_->CanClaim(entry)) return false;
  // The price is taken after the tests, so an entry without rewards or at its limit costs nothing.
  if (entry.claimMethod == ClaimMethod::SpendCurrency && entry.cost &&
      !UserResource::TryConsume(entry.cost->GetResourceType(), entry.cost->GetAmount()))
    return false;
  return state_->Grant(entry, granted);
}

bool EventRewardEntryClaimer::ClaimByAd(const EventRewardEntry& entry, OnClaimed on_claimed) {
  state_->Prepare();
  if (entry.rewards.empty() || !state_->CanClaim(entry)) return false;
  // The offer is made on the first ad claim and stays in the map; a std::map keeps this reference
  // valid when other entries are added.
  RewardedAdOffer& offer = state_->ads[entry.id];
  if (offer.IsShowing()) return false;
  std::string placement = state_->hooks.getAdPlacementId ? state_->hooks.getAdPlacementId(entry) : "";
  // Without a placement from the owner, an entry with id "chest" uses "event_reward_chest".
  if (placement.empty()) placement = "event_reward_" + entry.id;
  std::weak_ptr<State> weak = state_;
  // The callback keeps its own copy of the entry, so the caller's row may go away while the ad
  // runs. A strong pointer here could make the state keep itself alive, as it owns the offer.
  return offer.Show(std::move(placement), [weak, entry, on_claimed = std::move(on_claimed)] {
    std::shared_ptr<State> state = weak.lock();
    if (!state) return;
    GameResourceList granted;
    if (state->Grant(entry, granted) && on_claimed) on_claimed(granted);
  });
}

bool EventRewardEntryClaimer::ClaimInStore(const EventRewardEntry& entry, OnClaimed on_claimed) {
  state_->Prepare();
  if (entry.rewards.empty() || !state_->CanClaim(entry)) return false;
  std::string product_id = GetIapProductId(&entry);
  if (product_id.empty() || state_->purchases.Has(entry.id)) return false;
  // Filed before the store is called, so that an answer given inside the call finds it.
  state_->purchases.Add(entry.id, product_id, entry, std::move(on_claimed));
  std::weak_ptr<State> weak = state_;
  auto cancel = [weak](const std::string& product) {
    if (std::shared_ptr<State> state = weak.lock()) state->purchases.Take(product);
  };
  bool started = IAPManager::Ins().PurchaseProduct(
      product_id, ToProductType(entry.iapProductType),
      [weak](const std::string& product) {
        std::shared_ptr<State> state = weak.lock();
        if (!state) return false;
        // Taking the claim out first means that a second answer for the product has nothing left
        // to grant.
        auto claim = state->purchases.Take(product);
        if (!claim) return false;
        GameResourceList granted;
        if (!state->Grant(claim->row, granted)) return false;
        if (claim->onClaimed) claim->onClaimed(granted);
        return true;
      },
      cancel, cancel);
  // Clears the claim of a purchase that didn't start, so the entry can be tried again.
  if (!started) state_->purchases.Take(product_id);
  return started;
}

}  // namespace emberwall
