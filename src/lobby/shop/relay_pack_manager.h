// The relay pack: a chain of offer rows claimed in order, each a set number of times over the player's life,
// counted by row id in the save's RelayPackData. The chain comes from the relay offer's data and is loaded on
// demand, by its screen and by the offer rules; loading it again mid-claim keeps the claim that runs.
//
// A claim is recorded before anything is granted and saved once, as soon as it was granted: a save of the
// count alone, even one followed at once by another, can reach the disk by itself and be all a killed game
// keeps.
#pragma once

#include <memory>
#include <vector>

#include "config/event_reward_entry.h"
#include "foundation/singleton.h"
#include "lobby/shop/event_reward_entry_claimer.h"
#include "player/reward_status.h"

namespace emberwall {

class EventRewardEntrySequence;
class RelayPackData;
class RelayPackOfferDataConfig;

class RelayPackManager : public Singleton<RelayPackManager> {
 public:
  RelayPackManager();
  ~RelayPackManager() override;

  void Init() override { initialized_ = true; }
  void CleanUp() override;
  bool IsInitialized() const { return initialized_; }

  // A null configuration changes nothing.
  void LoadData(const RelayPackOfferDataConfig* config);
  const std::vector<EventRewardEntry>& GetEntries() const;
  const EventRewardEntry* TryGetCurrent() const;
  ERewardStatus GetStatus(const EventRewardEntry* entry) const;
  bool CanClaim(const EventRewardEntry* entry) const;
  bool TryClaim(const EventRewardEntry* entry, EventRewardEntryClaimer::OnClaimed on_claimed);
  int GetClaimCount(const EventRewardEntry* entry) const;
  // Whether any step can be claimed now.
  bool IsNotify() const;
  int GetEntryIndex(const EventRewardEntry* entry) const;

  // The save's section, made when missing; null without user data.
  static RelayPackData* Data();

  DESCRIBE(RelayPackManager, ember::Component)

 private:
  const RelayPackOfferDataConfig* config_ = nullptr;
  std::shared_ptr<EventRewardEntryClaimer> claimer_;
  std::shared_ptr<EventRewardEntrySequence> sequence_;
  bool initialized_ = false;
};

}  // namespace emberwall
