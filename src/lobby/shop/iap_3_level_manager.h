// The one claim engine of the three-pack offers and the chapter offers: how often each pack was bought, for
// the player's whole life, in the save's NewIAPData; a store purchase marks the player as a paying one.
// Every claim is saved once granted and announced to the screens that listen.
#pragma once

#include <memory>

#include "config/event_reward_entry.h"
#include "engine/core/event.h"
#include "foundation/singleton.h"
#include "lobby/shop/event_reward_entry_claimer.h"

namespace emberwall {

class IAP3LevelManager : public Singleton<IAP3LevelManager> {
 public:
  // Raised after each completed claim, with the claimed entry.
  static ember::Event<const EventRewardEntry&>& OnEventRewardClaimed();

  // 0 and false without the manager or user data.
  static int GetEventRewardClaimCount(const EventRewardEntry* entry);
  static bool CanClaimEventReward(const EventRewardEntry* entry);
  bool TryClaimEventReward(const EventRewardEntry* entry, EventRewardEntryClaimer::OnClaimed on_claimed);

  DESCRIBE(IAP3LevelManager, ember::Component)

 private:
  EventRewardEntryClaimer& Claimer();

  std::unique_ptr<EventRewardEntryClaimer> claimer_;
  std::shared_ptr<EventRewardEntry> claiming_;  // between the record and the announcement
};

}  // namespace emberwall
