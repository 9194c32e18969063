/*
 * Builds the claimer once, on first use, from hooks that tie it to the live save. A claim passes
 * through markClaimed, which records it and keeps a copy of the entry, and then through
 * onClaimChanged, which saves and announces that copy. The static questions answer through the
 * same claimer, so counts and claims agree.
 */
#include "lobby/shop/iap_3_level_manager.h"

#include "player/user_data.h"
#include "player/user_data_manager.h"
#include "player/user_iap_data.h"
#include "player/user_new_iap_data.h"

namespace emberwall {

namespace {
UserData* LiveData() {
  UserDataManager* save = UserDataManager::Find();
  return save ? save->GetUserData() : nullptr;
}
UserNewIAPData* Section() {
  UserData* data = LiveData();
  if (!data) return nullptr;
  if (!data->NewIAPData) data->NewIAPData = std::make_shared<UserNewIAPData>();
  return data->NewIAPData.get();
}
}  // namespace

ember::Event<const EventRewardEntry&>& IAP3LevelManager::OnEventRewardClaimed() {
  static ember::Event<const EventRewardEntry&> event;
  return event;
}

EventRewardEntryClaimer& IAP3LevelManager::Claimer() {
  if (claimer_) return *claimer_;
  EventRewardEntryClaimer::Hooks hooks;
  hooks.getClaimCount = [](const EventRewardEntry& entry) {
    UserNewIAPData* data = Section();
    return data ? data->GetIAP3LevelRewardClaimCount(entry.id) : 0;
  };
  ember::Ref<IAP3LevelManager> self(this);
  hooks.markClaimed = [self](const EventRewardEntry& entry) {
    UserData* user = LiveData();
    UserNewIAPData* data = Section();
    // A section exists only with live user data, so `user` needs no test of its own below. A
    // refused count leaves the paying flag and `claiming_` untouched.
    if (entry.id.empty() || !data || !data->TryAddIAP3LevelRewardClaimCount(entry.id, entry.maxClaimCount))
      return false;
    if (entry.claimMethod == ClaimMethod::IAP) {
      if (!user->IAPData) user->IAPData = std::make_shared<UserIAPData>();
      user->IAPData->isPurchaseAnyIap = true;
    }
    if (self) self->claiming_ = std::make_shared<EventRewardEntry>(entry);
    return true;
  };
  hooks.getAdPlacementId = [](const EventRewardEntry& entry) { return "iap_3_level_" + entry.id; };
  hooks.onClaimChanged = [self] {
    if (UserDataManager* save = UserDataManager::Find()) save->SaveUserData("HandleEventRewardClaimChanged");
    if (!self) return;
    // Taken out before the event, so that a claim started by a listener sets its own entry instead
    // of having it cleared by this one.
    std::shared_ptr<EventRewardEntry> claimed = std::move(self->claiming_);
    if (claimed) OnEventRewardClaimed().Invoke(*claimed);
  };
  claimer_ = std::make_unique<EventRewardEntryClaimer>(std::move(hooks));
  return *claimer_;
}

int IAP3LevelManager::GetEventRewardClaimCount(const EventRewardEntry* entry) {
  IAP3LevelManager* manager = Find();
  return manager ? manager->Claimer().GetClaimCount(entry) : 0;
}

bool IAP3LevelManager::CanClaimEventReward(const EventRewardEntry* entry) {
  IAP3LevelManager* manager = Find();
  // Without user data the count hook answers 0, which would make a pack look unbought, so the data
  // is checked before the claimer is asked.
  return manager && LiveData() && manager->Claimer().CanClaim(entry);
}

bool IAP3LevelManager::TryClaimEventReward(const EventRewardEntry* entry,
                                           EventRewardEntryClaimer::OnClaimed on_claimed) {
  return Claimer().TryClaim(entry, std::move(on_claimed));
}

}  // namespace emberwall
