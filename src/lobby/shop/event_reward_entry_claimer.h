// The claim engine of reward entries: one claim of one offer row, from the tap to the rewards in the
// wallet, paid for nothing, by a rewarded ad, in a resource or through the store. It keeps no save data:
// its owner counts, records and saves the claims through the hooks it passes in, and the engine adds the
// payment, the limit on claims, the guard against a second claim while an ad or a purchase of the same row
// still runs, and the grant.
//
// The claim is recorded (`markClaimed`) before anything is granted, and the limit is tested again at grant
// time, so an ad or a purchase that ends after the limit was reached grants nothing. Ad and store answers
// may come inside the call or later; they hold the engine weakly, so an answer that comes after the owner
// went does nothing.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "config/event_reward_entry.h"
#include "config/game_resource.h"
#include "lobby/shop/store_claims.h"
#include "shell/rewarded_ad_offer.h"

namespace emberwall {

class EventRewardEntryClaimer {
 public:
  // Receives what was actually granted (random items resolved), for the recap.
  using OnClaimed = std::function<void(const GameResourceList& granted)>;
  // The owner's side; any hook may be empty.
  struct Hooks {
    std::function<int(const EventRewardEntry&)> getClaimCount;
    // Records one claim in the owner's save data; false refuses the claim.
    std::function<bool(const EventRewardEntry&)> markClaimed;
    std::function<std::string(const EventRewardEntry&)> getAdPlacementId;
    // Brings the owner's data up to date before a claim is judged.
    std::function<void()> prepareClaim;
    // After a claim was recorded and granted: owners save here.
    std::function<void()> onClaimChanged;
  };

  explicit EventRewardEntryClaimer(Hooks hooks);

  int GetClaimCount(const EventRewardEntry* entry) const;
  // The id and the limit only: not the rewards, the method, the price or a running claim.
  bool CanClaim(const EventRewardEntry* entry) const;
  // Completes a free or paid claim, or starts an ad or a purchase; false when nothing happened.
  // `on_claimed` runs once the rewards were granted, possibly later.
  bool TryClaim(const EventRewardEntry* entry, OnClaimed on_claimed);
  bool IsPending(const std::string& entry_id) const;
  // `iapProductId`, else `id`; empty for no entry.
  static std::string GetIapProductId(const EventRewardEntry* entry);

 private:
  struct State;
  bool ClaimNow(const EventRewardEntry& entry, GameResourceList& granted);
  bool ClaimByAd(const EventRewardEntry& entry, OnClaimed on_claimed);
  bool ClaimInStore(const EventRewardEntry& entry, OnClaimed on_claimed);

  std::shared_ptr<State> state_;
};

}  // namespace emberwall
