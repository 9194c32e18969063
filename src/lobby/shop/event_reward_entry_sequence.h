// A chain of reward entries taken in order: the first is open, and each later one opens once every entry
// before it was claimed to its limit (an entry without a limit after its first claim). It keeps no counts:
// they come from its owner's count function, and claims go through its owner's claimer.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "config/event_reward_entry.h"
#include "lobby/shop/event_reward_entry_claimer.h"
#include "player/reward_status.h"

namespace emberwall {

class EventRewardEntrySequence {
 public:
  using CountFn = std::function<int(const EventRewardEntry&)>;

  // `get_claim_count` may be empty (every count 0); without a claimer nothing is claimed through it.
  EventRewardEntrySequence(const std::vector<EventRewardEntry>* entries, CountFn get_claim_count,
                           std::shared_ptr<EventRewardEntryClaimer> claimer);

  const std::vector<EventRewardEntry>& Entries() const;
  bool IsCompleted(const EventRewardEntry* entry) const;
  // False for an entry not in the chain.
  bool IsUnlocked(const EventRewardEntry* entry) const;
  bool CanClaim(const EventRewardEntry* entry) const;
  // The first entry not completed; null when all are.
  const EventRewardEntry* TryGetCurrent() const;
  bool TryClaim(const EventRewardEntry* entry, EventRewardEntryClaimer::OnClaimed on_claimed);
  bool TryClaimCurrent(EventRewardEntryClaimer::OnClaimed on_claimed);
  // None, Claimed, NotClaimable or Claimable.
  ERewardStatus GetStatus(const EventRewardEntry* entry) const;
  // The position of the same entry or of one with its id; -1 when absent.
  int IndexOf(const EventRewardEntry* entry) const;

 private:
  int Count(const EventRewardEntry& entry) const { return get_claim_count_ ? get_claim_count_(entry) : 0; }

  const std::vector<EventRewardEntry>* entries_;
  CountFn get_claim_count_;
  std::shared_ptr<EventRewardEntryClaimer> claimer_;
};

}  // namespace emberwall
