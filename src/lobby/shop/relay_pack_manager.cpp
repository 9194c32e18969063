#include "lobby/shop/relay_pack_manager.h"

#include "config/iap_offer_unlock_data_config.h"
#include "lobby/shop/event_reward_entry_sequence.h"
#include "player/relay_pack_data.h"
#include "player/user_data.h"
#include "player/user_data_manager.h"

namespace emberwall {

namespace {
const std::vector<EventRewardEntry> kNoEntries;

int CountOf(const EventRewardEntry& entry) {
  RelayPackData* data = RelayPackManager::Data();
  return data ? data->GetClaimCount(entry.id) : 0;
}
}  // namespace

RelayPackManager::RelayPackManager() = default;
RelayPackManager::~RelayPackManager() = default;

RelayPackData* RelayPackManager::Data() {
  UserDataManager* save = UserDataManager::Find();
  UserData* data = save ? save->GetUserData() : nullptr;
  if (!data) return nullptr;
  if (!data->RelayPackData) data->RelayPackData = std::make_shared<RelayPackData>();
  return data->RelayPackData.get();
}

void RelayPackManager::CleanUp() {
  config_ = nullptr;
  claimer_.reset();
  sequence_.reset();
  initialized_ = false;
}

void RelayPackManager::LoadData(const RelayPackOfferDataConfig* config) {
  if (!config) return;
  config_ = config;
  // The claimer reads and writes the save alone, whatever the chain: one claimer serves every load, so an
  // ad or a purchase started before a reload still completes through it.
  if (!claimer_) {
    EventRewardEntryClaimer::Hooks hooks;
    hooks.getClaimCount = &CountOf;
    // The count is only recorded here: the one save comes after the grant, so no write ever holds a
    // claimed step without its rewards.
    hooks.markClaimed = [](const EventRewardEntry& entry) {
      RelayPackData* data = Data();
      return data && data->MarkClaimed(entry.id);
    };
    hooks.onClaimChanged = [] {
      if (UserDataManager* save = UserDataManager::Find()) save->SaveUserData("HandleRelayClaimChanged");
    };
    claimer_ = std::make_shared<EventRewardEntryClaimer>(std::move(hooks));
  }
  sequence_ = std::make_shared<EventRewardEntrySequence>(&config->ListIAPRelay(), &CountOf, claimer_);
}

const std::vector<EventRewardEntry>& RelayPackManager::GetEntries() const {
  return config_ ? config_->ListIAPRelay() : kNoEntries;
}

const EventRewardEntry* RelayPackManager::TryGetCurrent() const {
  return sequence_ ? sequence_->TryGetCurrent() : nullptr;
}

ERewardStatus RelayPackManager::GetStatus(const EventRewardEntry* entry) const {
  return sequence_ ? sequence_->GetStatus(entry) : ERewardStatus::None;
}

bool RelayPackManager::CanClaim(const EventRewardEntry* entry) const {
  return sequence_ && sequence_->CanClaim(entry);
}

bool RelayPackManager::TryClaim(const EventRewardEntry* entry,
                                EventRewardEntryClaimer::OnClaimed on_claimed) {
  // The offer rules may load the chain again from inside the claim's callbacks.
  std::shared_ptr<EventRewardEntrySequence> sequence = sequence_;
  return sequence && sequence->TryClaim(entry, std::move(on_claimed));
}

int RelayPackManager::GetClaimCount(const EventRewardEntry* entry) const {
  return claimer_ ? claimer_->GetClaimCount(entry) : 0;
}

bool RelayPackManager::IsNotify() const {
  if (!sequence_) return false;
  for (const EventRewardEntry& entry : sequence_->Entries()) {
    if (sequence_->CanClaim(&entry)) return true;
  }
  return false;
}

int RelayPackManager::GetEntryIndex(const EventRewardEntry* entry) const {
  return sequence_ ? sequence_->IndexOf(entry) : -1;
}

}  // namespace emberwall
