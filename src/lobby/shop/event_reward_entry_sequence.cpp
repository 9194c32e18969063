/*
 * Puts a list of reward entries in order: an entry opens once those before it are completed.
 * Progress isn't stored here but derived from the claim counts at each call, so the status, the
 * current entry and the right to claim follow the owner's data. The claim itself goes to the
 * shared claimer; without one the sequence can still report but not claim.
 */
#include "lobby/shop/event_reward_entry_sequence.h"

namespace emberwall {

namespace {
// Gives Entries() something lasting to refer to when there is no list.
const std::vector<EventRewardEntry> kNoEntries;
}

EventRewardEntrySequence::EventRewardEntrySequence(const std::vector<EventRewardEntry>* entries,
                                                   CountFn get_claim_count,
                                                   std::shared_ptr<EventRewardEntryClaimer> claimer)
    : entries_(entries), get_claim_count_(std::move(get_claim_count)), claimer_(std::move(claimer)) {}

const std::vector<EventRewardEntry>& EventRewardEntrySequence::Entries() const {
  return entries_ ? *entries_ : kNoEntries;
}

bool EventRewardEntrySequence::IsCompleted(const EventRewardEntry* entry) const {
  if (!entry) return false;
  // A limit of 0 or less counts as 1 here, so that one claim completes the entry and opens the
  // next.
  return Count(*entry) >= std::max(entry->maxClaimCount, 1);
}

int EventRewardEntrySequence::IndexOf(const EventRewardEntry* entry) const {
  if (!entry) return -1;
  const auto& list = Entries();
  for (std::size_t i = 0; i < list.size(); ++i) {
    // A copy of a row is found by its id; when ids repeat, the first match wins.
    if (&list[i] == entry || list[i].id == entry->id) return static_cast<int>(i);
  }
  return -1;
}

bool EventRewardEntrySequence::IsUnlocked(const EventRewardEntry* entry) const {
  const int index = IndexOf(entry);
  if (index < 0) return false;
  // With limits 1, 3, 1 and counts 1, 2, 0 the third entry stays locked, as 2 is below 3, and the
  // second is the current one.
  for (int i = 0; i < index; ++i) {
    if (!IsCompleted(&Entries()[i])) return false;
  }
  return true;
}

bool EventRewardEntrySequence::CanClaim(const EventRewardEntry* entry) const {
  if (!IsUnlocked(entry)) return false;
  if (claimer_) return claimer_->CanClaim(entry);
  return Count(*entry) < std::max(entry->maxClaimCount, 1);
}

const EventRewardEntry* EventRewardEntrySequence::TryGetCurrent() const {
  for (const EventRewardEntry& entry : Entries()) {
    if (!IsCompleted(&entry)) return &entry;
  }
  return nullptr;
}

bool EventRewardEntrySequence::TryClaim(const EventRewardEntry* entry,
                                        EventRewardEntryClaimer::OnClaimed on_claimed) {
  if (!claimer_ || !CanClaim(entry)) return false;
  // The claimer may outlive this sequence while an ad or a purchase runs.
  std::shared_ptr<EventRewardEntryClaimer> claimer = claimer_;
  return claimer->TryClaim(entry, std::move(on_claimed));
}

bool EventRewardEntrySequence::TryClaimCurrent(EventRewardEntryClaimer::OnClaimed on_claimed) {
  const EventRewardEntry* current = TryGetCurrent();
  return current && TryClaim(current, std::move(on_claimed));
}

ERewardStatus EventRewardEntrySequence::GetStatus(const EventRewardEntry* entry) const {
  if (!entry) return ERewardStatus::None;
  // Tested first, so a completed entry shows as claimed whatever the claimer would still allow.
  if (IsCompleted(entry)) return ERewardStatus::Claimed;
  return CanClaim(entry) ? ERewardStatus::Claimable : ERewardStatus::NotClaimable;
}

}  // namespace emberwall
