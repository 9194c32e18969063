/*
 * Records bundle purchases and runs the timed membership. ActivatePremium sets the benefit flags,
 * the end moment and a timer; when the timer fires it calls DeactivatePremium, which takes the
 * flags back. premiumSchedule holds the id of the armed timer, and whoever arms a new one must
 * cancel the old one first. The energy bonuses are worked out on request from the flags and the
 * current MembershipRules, so the wallet is refreshed after the flags change.
 */
#include "player/user_iap_data.h"

#include <algorithm>

#include "config/global_data_config_loader.h"
#include "player/save_time.h"
#include "player/section_host.h"
#include "player/user_campaign_data.h"
#include "player/user_data.h"
#include "player/user_data_manager.h"
#include "player/user_resource.h"
#include "player/user_resource_data.h"
#include "player/utc_timers.h"

namespace emberwall {

std::optional<MembershipRules>& MembershipRules::Override() {
  static std::optional<MembershipRules> rules;
  return rules;
}

// An override replaces the rules as a whole. Without a loader or a membership config, the defaults
// of the struct stand.
MembershipRules MembershipRules::Current() {
  if (Override()) return *Override();
  MembershipRules rules;
  GlobalDataConfigLoader* loader = GlobalDataConfigLoader::Find();
  if (const Vip30DaysDataConfig* vip = loader ? loader->Vip30DaysDataConfig() : nullptr) {
    rules.durationInDays = vip->durationInDays;
    rules.maxEnergyBonus = vip->GetEnergyBonus(EBundleResourceType::EnergyCapping);
    rules.energyRestoreBonus = vip->GetEnergyBonus(EBundleResourceType::EnergyRestore);
  }
  return rules;
}

namespace {

// The campaign's premium wave rewards ask whether the chapter's pass is owned, of the save the manager holds.
[[maybe_unused]] const bool kWavePassOwned = [] {
  // The hook looks the save up at each call instead of capturing it, so it keeps working when the
  // manager's data is replaced; with no save or no purchase section the answer is false.
  UserCampaignData::WavePassOwned() = [](int chapter_id) {
    UserData* data = UserResource::Data();
    return data && data->IAPData && data->IAPData->HasPurchasedWavePassBundle(chapter_id);
  };
  return true;
}();

}  // namespace

bool UserIAPData::HasPurchasedIAPBundles(EIAPBundle bundle) const {
  return std::find(purchasedIAPBundles.begin(), purchasedIAPBundles.end(), bundle) !=
         purchasedIAPBundles.end();
}

bool UserIAPData::HasPurchasedWavePassBundle(EWavePassBundle bundle) const {
  return std::find(purchasedWavePassBundles.begin(), purchasedWavePassBundles.end(), bundle) !=
         purchasedWavePassBundles.end();
}

// A pass's enum value is its chapter id: chapter 3 is owned when the list holds the pass of value
// 3.
bool UserIAPData::HasPurchasedWavePassBundle(int chapter_id) const {
  return std::any_of(purchasedWavePassBundles.begin(), purchasedWavePassBundles.end(),
                     [chapter_id](EWavePassBundle pass) { return static_cast<int>(pass) == chapter_id; });
}

void UserIAPData::PurchaseIAPBundle(EIAPBundle bundle) {
  purchasedIAPBundles.push_back(bundle);
  // Stays set for good here: RemoveIAPBundle takes back the list entry but not this flag.
  isPurchaseAnyIap = true;
  SectionHost::Current().SaveUserData("PurchaseIAPBundle");
}

void UserIAPData::PurchaseWavePassBundle(EWavePassBundle bundle) {
  // Recorded before the campaign is touched, because the campaign's ownership hook searches this
  // list.
  purchasedWavePassBundles.push_back(bundle);
  isPurchaseAnyIap = true;
  UserData* data = UserResource::Data();
  UserCampaignData* campaign = data ? data->CampaignData.get() : nullptr;
  if (campaign) {
    if (auto chapter = campaign->GetCampaignChapterData(static_cast<int>(bundle))) {
      for (const auto& sub : chapter->subChapters) {
        if (sub) sub->ChangeToPremiumStatus();
      }
    }
  }
  SectionHost::Current().SaveUserData("PurchaseWavePassBundle");
  // Asked after the sub-chapters turned premium, so the listeners hear about rewards in their new
  // state; without a campaign it is false.
  OnBundlePurchase.Invoke(campaign && campaign->HasUnClaimedCampaignReward(), std::string());
}

void UserIAPData::RemoveIAPBundle(EIAPBundle bundle) {
  auto found = std::find(purchasedIAPBundles.begin(), purchasedIAPBundles.end(), bundle);
  if (found != purchasedIAPBundles.end()) purchasedIAPBundles.erase(found);
}

int UserIAPData::MaxEnergyBonus() const {
  return hasEnergyMaxIncreased ? MembershipRules::Current().maxEnergyBonus : 0;
}

int UserIAPData::EnergyRestoreBonus() const {
  return hasEnergyRegenIncreased ? MembershipRules::Current().energyRestoreBonus : 0;
}

void UserIAPData::ActivatePremium() {
  PurchaseIAPBundle(EIAPBundle::Vip30DayPack);
  // The flags come before the wallet calls because MaxEnergyBonus and EnergyRestoreBonus return 0
  // until they are set.
  hasRemovedAds = hasEnergyMaxIncreased = hasEnergyRegenIncreased = true;
  if (UserResourceData* wallet = UserResource::Wallet()) {
    wallet->SetEnergyValue();
    wallet->SetEnergyToMax();
  }
  // The duration is turned into seconds: 30 days give 2,592,000.
  premiumEndUTC = AddSeconds(DateTime::UtcNow(), MembershipRules::Current().durationInDays * 86'400.0);
  // A renewal must cancel the earlier timer before its id is overwritten, or that timer would
  // still fire and end the new membership early.
  if (UtcTimers* timers = UtcTimers::Current(); timers && !premiumSchedule.empty())
    timers->Cancel(premiumSchedule);
  ArmPremiumEnd();
  // The save asked for inside PurchaseIAPBundle came before the flags, the end and the schedule id
  // were set; this one stores them.
  SectionHost::Current().SaveUserData("ActivatePremium");
}

void UserIAPData::DeactivatePremium() {
  RemoveIAPBundle(EIAPBundle::Vip30DayPack);
  hasRemovedAds = hasEnergyMaxIncreased = hasEnergyRegenIncreased = false;
  if (UserResourceData* wallet = UserResource::Wallet()) wallet->SetEnergyValue();
  // Empty when the timer itself brought us here, since its callback clears the id first; on a
  // direct call the pending timer is cancelled so the end does not run twice.
  if (!premiumSchedule.empty()) {
    if (UtcTimers* timers = UtcTimers::Current()) timers->Cancel(premiumSchedule);
    premiumSchedule.clear();
  }
  OnPremiumEnd.Invoke();
  SectionHost::Current().SaveUserData("DeactivatePremium");
}

void UserIAPData::CheckPremiumExpiration() {
  // With no id stored it returns at once, so such a save neither creates a timer nor marks the
  // data dirty.
  if (premiumSchedule.empty()) return;
  // A stored id names nothing after a restart; cancelling it then is harmless.
  if (UtcTimers* timers = UtcTimers::Current()) timers->Cancel(premiumSchedule);
  ArmPremiumEnd();
  // Marks instead of saving: UserDataManager::SaveUserData calls this method, so a save from here
  // would recurse.
  if (auto* manager = UserDataManager::Find()) manager->MarkDirty("CheckPremiumExpiration");
}

void UserIAPData::ArmPremiumEnd() {
  UtcTimers* timers = UtcTimers::Current();
  if (!timers) return;  // nothing runs the end now; the next save after start-up arms it
  // The timer holds the section weakly: a section the repair replaced ends nothing.
  std::weak_ptr<UserIAPData> self = weak_from_this();
  premiumSchedule = timers->ScheduleAtUtc(premiumEndUTC, [self] {
    if (auto section = self.lock()) {
      section->premiumSchedule.clear();  // this timer has run; the end drops no other
      section->DeactivatePremium();
    }
  });
}

int UserIAPData::GetNextWavePassChapterToPurchase() const {
  int highest = 0;
  for (EWavePassBundle pass : purchasedWavePassBundles) highest = std::max(highest, static_cast<int>(pass));
  // Goes by the highest pass owned, not the first gap: none gives 1, passes 1 and 3 give 4.
  return purchasedWavePassBundles.empty() ? 1 : highest + 1;
}

}  // namespace emberwall
