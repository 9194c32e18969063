/*
 * Decides which shop offers a player has, for how long, and when their pop-ups open. Game events
 * run a pass that compares the configs, sorted by priority, with the live save and adds or
 * withdraws offers; a timer withdraws an offer when its window ends. Chapter rescue offers differ:
 * a lost chapter adds them, and the pass only keeps or withdraws them. Availability, windows,
 * timer ids and shown marks are stored under an offer's id and daily flag. The pop-up queue runs
 * the pass before each screen and shows one screen at a time.
 */
#include "lobby/shop/iap_offer_unlock_manager.h"

#include <fmt/format.h>

#include <algorithm>

#include "config/global_data_config_loader.h"
#include "config/iap_offer_unlock_global_data_config.h"
#include "engine/core/error.h"
#include "foundation/time_manager_utc.h"
#include "lobby/gacha/canvas_talent_gacha.h"
#include "lobby/shop/canvas_offers.h"
#include "lobby/shop/canvas_relay_pack.h"
#include "lobby/shop/event_package.h"
#include "lobby/shop/event_reward_entry_claimer.h"
#include "lobby/shop/iap_3_level_manager.h"
#include "lobby/shop/login_pass_manager.h"
#include "lobby/shop/offer_packages.h"
#include "lobby/shop/relay_pack_manager.h"
#include "player/user_campaign_data.h"
#include "player/user_data.h"
#include "player/user_data_manager.h"
#include "player/user_legion_data.h"
#include "player/user_new_iap_data.h"
#include "player/user_profile_data.h"
#include "player/user_tutorial_data.h"
#include "presentation/screens/ui_manager.h"
#include "shell/iap_manager.h"

namespace emberwall {

namespace {

UserData* LiveData() {
  UserDataManager* save = UserDataManager::Find();
  return save ? save->GetUserData() : nullptr;
}

// What the offer conditions read, straight from the live save.
class SavedFacts final : public OfferUnlockFacts {
 public:
  // Holds a reference to the save and copies nothing, so it is built for one check and then
  // dropped. A missing section reads as no heroes, 0 or false, never as an error.
  explicit SavedFacts(UserData& data) : data_(data) {}
  std::vector<HeroRecord> Heroes() const override {
    std::vector<HeroRecord> heroes;
    if (data_.LegionData) {
      for (const auto& hero : data_.LegionData->legionDataList) {
        if (hero && hero->isUnlocked) heroes.push_back({hero->level, hero->star});
      }
    }
    return heroes;
  }
  bool HasCampaign() const override { return data_.CampaignData != nullptr; }
  bool IsChapterCompleted(int chapter, int sub) const override {
    return data_.CampaignData && data_.CampaignData->IsCompletedChapter(chapter, sub);
  }
  int LoseCount(int chapter, int sub) const override {
    return data_.CampaignData ? data_.CampaignData->GetLoseCount(chapter, sub) : 0;
  }
  int DailyKeyGachaSpent() const override {
    return data_.NewIAPData ? data_.NewIAPData->GetDailyKeyGachaSpent() : 0;
  }
  int DailyHeroLevelUpgradeCount() const override { return 0; }
  bool IsCompletedGamePlayTutorial() const override {
    return data_.TutorialData && data_.TutorialData->IsCompletedGamePlayTutorial();
  }
  bool IsCompletedGamePlayTutorial2() const override {
    return data_.TutorialData && data_.TutorialData->isCompletedGamePlayTutorial2.Value();
  }
  int PlayerLevel() const override { return data_.ProfileData ? data_.ProfileData->GetLevel() : 0; }

 private:
  UserData& data_;
};

bool Satisfied(const IAPOfferUnlockDataConfig& config) {
  UserData* data = LiveData();
  if (!data) return false;
  SavedFacts facts(*data);
  return config.IsSatisfied(&facts);
}

// Null for an offer of another type or with another kind of condition, so the loops over all
// configs can use it as their filter for rescue offers.
const IAPOfferChapterRescueConditionDataConfig* RescueCondition(const IAPOfferUnlockDataConfig& config) {
  if (config.iapType != EIAPType::ChapterRescue) return nullptr;
  return dynamic_cast<const IAPOfferChapterRescueConditionDataConfig*>(config.Condition());
}

void Save(std::string_view reason) {
  if (UserDataManager* save = UserDataManager::Find()) save->SaveUserData(reason);
}

template <typename T>
BaseIapPopUpCanvas* Open() {
  UIManager* screens = UIManager::Find();
  return screens ? screens->OpenUI<T>() : nullptr;
}

}  // namespace

ember::Event<>& IAPOfferUnlockManager::OnOfferAvailabilityChanged() {
  static ember::Event<> event;
  return event;
}

IAPOfferUnlockManager::~IAPOfferUnlockManager() = default;

// Creates the section when it is first needed, so null means only that there is no user data.
// Callers fetch it afresh in each call and do not keep the pointer.
UserNewIAPData* IAPOfferUnlockManager::IAPData() {
  UserData* data = LiveData();
  if (!data) return nullptr;
  if (!data->NewIAPData) data->NewIAPData = std::make_shared<UserNewIAPData>();
  return data->NewIAPData.get();
}

// The body runs once until CleanUp clears `initialized_`. The configs are loaded before the timers
// because the timers are restored by walking the configs.
void IAPOfferUnlockManager::Init() {
  Singleton::Init();
  if (initialized_) return;
  // Ends the tokens given out earlier; the new source then gives the next pop-up queue a live one.
  lifetime_.Cancel();
  lifetime_ = ember::CancellationSource();
  LoadUnlockConfigs();
  ScheduleDurationLimitedOffers();
  ember::Ref<IAPOfferUnlockManager> self(this);
  hero_upgraded_ = GameEvents::OnHeroUpgraded().Add([self](HeroUpgradedSignal) {
    if (self) self->TryUnlockAvailableOffers();
  });
  resource_consumed_ = GameEvents::OnResourceConsumed().Add([self](ResourceConsumedSignal signal) {
    if (!self) return;
    UserNewIAPData* data = IAPData();
    if (!data) return;
    if (signal.resourceType == EResourceType::KeyGacha) {
      // Counted before the pass below, so that a condition on today's gacha spending already sees
      // this amount.
      data->AddDailyKeyGachaSpent(signal.amount.ToInt());
      Save("OnResourceConsumed");
    }
    self->TryUnlockAvailableOffers();
  });
  // Every granted store purchase may be the first: it activates the first-purchase pass.
  if (IAPManager* store = IAPManager::Find()) {
    store->SetAfterGranted([self] {
      if (self) self->TryActivateFirstPurchasePackage();
    });
  }
  chapter_lost_ = GameEvents::OnCampaignChapterLost().Add([self](CampaignChapterLostSignal signal) {
    if (self) self->OnCampaignChapterLost(signal);
  });
  chapter_completed_ =
      GameEvents::OnCampaignChapterCompleted().Add([self](CampaignChapterCompletedSignal signal) {
        if (self) self->OnCampaignChapterCompleted(signal);
      });
  initialized_ = true;
}

void IAPOfferUnlockManager::CleanUp() {
  // The ids are reset after removal, so a second CleanUp has nothing to remove. Cancelling the
  // lifetime also stops a pop-up queue that is waiting on a screen, and clearing `initialized_`
  // lets Init run again.
  if (hero_upgraded_) GameEvents::OnHeroUpgraded().Remove(hero_upgraded_);
  if (resource_consumed_) GameEvents::OnResourceConsumed().Remove(resource_consumed_);
  if (chapter_lost_) GameEvents::OnCampaignChapterLost().Remove(chapter_lost_);
  if (chapter_completed_) GameEvents::OnCampaignChapterCompleted().Remove(chapter_completed_);
  hero_upgraded_ = {};
  resource_consumed_ = {};
  chapter_lost_ = {};
  chapter_completed_ = {};
  lifetime_.Cancel();
  initialized_ = false;
}

void IAPOfferUnlockManager::OnDestroy() {
  CleanUp();
  Singleton::OnDestroy();
}

void IAPOfferUnlockManager::LoadUnlockConfigs() {
  // The list holds pointers into the loader's table and owns nothing, so it must not be used after
  // that table is gone. Without a loader or a table it stays empty and no offer can unlock.
  unlockConfigs.clear();
  GlobalDataConfigLoader* loader = GlobalDataConfigLoader::Find();
  const auto* table =
      loader ? loader->Table<IAPOfferUnlockGlobalDataConfig>(STR_IAP_OFFER_UNLOCK_PATH) : nullptr;
  if (!table) return;
  for (const IAPOfferUnlockDataConfig& offer : table->offers) unlockConfigs.push_back(&offer);
  // Highest priority first, with equal priorities in table order: 1, 5, 5 becomes 5, 5, 1 and the
  // two fives keep their places relative to each other. The searches for a first offer and the
  // pop-up queue rely on this order.
  std::stable_sort(unlockConfigs.begin(), unlockConfigs.end(),
                   [](const auto* a, const auto* b) { return a->priority > b->priority; });
}

bool IAPOfferUnlockManager::IsValid(const IAPOfferUnlockDataConfig* config) const {
  // The id is required because the offer's records in the save are filed under it.
  return config && !config->id.empty() && config->iapType != EIAPType::None;
}

bool IAPOfferUnlockManager::IsWindowExpired(const IAPOfferUnlockDataConfig& config,
                                            UserNewIAPData& data) const {
  // An offer without a duration limit has no window, so it never counts as expired, whatever the
  // save holds.
  return config.HasDurationLimit() && data.HasIapDurationExpired(config.id, config.isDailyReset);
}

bool IAPOfferUnlockManager::IsAvailable(const IAPOfferUnlockDataConfig& config, UserNewIAPData& data) const {
  return data.HasAvailableIap(config.id, config.isDailyReset);
}

// A rescue offer is unlocked by a loss signal, which no longer exists when this is asked later, so
// it answers through CanShowOffer from the saved facts alone. Any other offer must still meet the
// condition that unlocked it.
bool IAPOfferUnlockManager::IsOfferStillSatisfied(const IAPOfferUnlockDataConfig& config) const {
  if (config.iapType == EIAPType::ChapterRescue) {
    const auto* rescue = RescueCondition(config);
    UserData* data = LiveData();
    if (!rescue || !data) return false;
    SavedFacts facts(*data);
    return rescue->CanShowOffer(&facts);
  }
  return Satisfied(config);
}

bool IAPOfferUnlockManager::TryGetWindowEnd(const IAPOfferUnlockDataConfig& config, DateTime& end_utc) {
  UserNewIAPData* data = IAPData();
  return data && config.HasDurationLimit() &&
         data->TryGetIapDurationEndUTC(config.id, config.isDailyReset, end_utc);
}

// Saves first and announces second, so listeners redraw from a state that was already passed on
// for saving. Code that changes several offers calls it once at the end.
void IAPOfferUnlockManager::Changed(std::string_view reason) {
  Save(reason);
  OnOfferAvailabilityChanged().Invoke();
}

// ---- Unlocking

bool IAPOfferUnlockManager::CanUnlock(const IAPOfferUnlockDataConfig* config) {
  UserNewIAPData* data = IAPData();
  if (!IsValid(config) || !data) return false;
  // The first-purchase offer waits for its pass, which the first store purchase activates.
  if (config->iapType == EIAPType::FirstPurchase) {
    const EventPackageEntry* entry = GetFirstPurchasePackageEntry(config);
    if (!LoginPassManager::IsActive(entry) || LoginPassManager::HasClaimed(entry)) return false;
  }
  // Rescue offers are refused here because their unlocking needs the signal of the lost chapter;
  // OnCampaignChapterLost adds them instead. An offer that is already available, or whose window
  // has run out, is refused too.
  return config->iapType != EIAPType::ChapterRescue && !IsAvailable(*config, *data) &&
         !IsWindowExpired(*config, *data) && Satisfied(*config);
}

std::vector<const IAPOfferUnlockDataConfig*> IAPOfferUnlockManager::GetUnlockableOffers() {
  EnsureInitialized();
  std::vector<const IAPOfferUnlockDataConfig*> offers;
  for (const auto* config : unlockConfigs) {
    if (CanUnlock(config)) offers.push_back(config);
  }
  return offers;
}

bool IAPOfferUnlockManager::TryAddAvailableOffer(const IAPOfferUnlockDataConfig& config,
                                                 UserNewIAPData& data) {
  // Neither tests the offer's condition nor saves: the callers check the condition beforehand and
  // call Changed afterwards.
  if (!IsValid(&config) || IsAvailable(config, data) || IsWindowExpired(config, data)) return false;
  // The window starts before the offer is added, so a refused start leaves the offer unavailable
  // rather than available without an end. The timer comes last because it reads the stored end.
  if (config.HasDurationLimit()) {
    DateTime end;
    if (!data.TryStartIapDuration(config.id, config.isDailyReset, config.durationHours, end)) return false;
  }
  data.AddAvailableIap(config.id, config.isDailyReset);
  ScheduleOfferDurationRemoval(config, data, false);
  return true;
}

bool IAPOfferUnlockManager::TryUnlock(const IAPOfferUnlockDataConfig* config) {
  EnsureInitialized();
  UserNewIAPData* data = IAPData();
  if (!data || !CanUnlock(config) || !TryAddAvailableOffer(*config, *data)) return false;
  Changed("TryUnlock");
  return true;
}

bool IAPOfferUnlockManager::TryUnlock(EIAPType type) {
  EnsureInitialized();
  for (const auto* config : unlockConfigs) {
    // Only the first offer of the type, the one with the highest priority, is tried. If it cannot
    // unlock, a lower one of the same type is not looked at.
    if (config->iapType == type) return TryUnlock(config);
  }
  return false;
}

// True only when an offer was newly added: a pass that just withdraws offers saves and announces
// but returns false. Without user data it returns before touching `unlocked`, so the caller's list
// keeps its old content.
bool IAPOfferUnlockManager::TryUnlockAvailableOffers(std::vector<const IAPOfferUnlockDataConfig*>* unlocked) {
  EnsureInitialized();
  std::vector<const IAPOfferUnlockDataConfig*> found;
  UserNewIAPData* data = IAPData();
  if (!data) return false;
  bool changed = false;
  for (const auto* config : unlockConfigs) {
    if (!IsValid(config)) continue;
    const bool available = IsAvailable(*config, *data);
    // An ended window outranks the condition: the offer is withdrawn, or stays out, even while its
    // condition holds.
    if (IsWindowExpired(*config, *data)) {
      if (available) {
        RemoveOfferAvailability(*config, *data);
        changed = true;
      }
      continue;
    }
    const bool satisfied = IsOfferStillSatisfied(*config);
    // A rescue offer is not added in this pass; it goes on to the shared step below, which keeps
    // or withdraws it. Any other offer that is not available is either added here or left out, and
    // its turn ends.
    if (config->iapType == EIAPType::ChapterRescue) {
      if (available && satisfied) ScheduleOfferDurationRemoval(*config, *data, false);
    } else if (!available) {
      if (satisfied && TryAddAvailableOffer(*config, *data)) {
        found.push_back(config);
        changed = true;
      }
      continue;
    }
    if (available && !satisfied) {
      RemoveOfferAvailability(*config, *data);
      changed = true;
    } else if (available) {
      // Asks again for a timer, since none could be set if the clock was absent when the offer was
      // added. A timer already recorded is kept.
      ScheduleOfferDurationRemoval(*config, *data, false);
    }
  }
  if (changed) Changed("TryUnlockAvailableOffers");
  // Read before the move below, which empties `found`.
  const bool any = !found.empty();
  if (unlocked) *unlocked = std::move(found);
  return any;
}

// Drops the timer together with the offer, so that it does not fire for an offer already
// withdrawn. The recorded id is cleared even when there is no clock to cancel it on. Saving is
// left to the caller.
void IAPOfferUnlockManager::RemoveOfferAvailability(const IAPOfferUnlockDataConfig& config,
                                                    UserNewIAPData& data) {
  data.RemoveAvailableIap(config.id, config.isDailyReset);
  if (auto schedule = data.GetIapDurationSchedule(config.id, config.isDailyReset)) {
    if (TimeManagerUTC* clock = TimeManagerUTC::Find()) clock->Cancel(*schedule);
    data.ClearIapDurationSchedule(config.id, config.isDailyReset);
  }
}

// With `force` false a recorded timer is kept, so repeated passes do not stack timers for one
// offer. With `force` true the old one is cancelled and replaced, as Init needs: the callback must
// belong to this manager and its lifetime. Without a clock nothing is recorded, and a later pass
// tries again.
void IAPOfferUnlockManager::ScheduleOfferDurationRemoval(const IAPOfferUnlockDataConfig& config,
                                                         UserNewIAPData& data, bool force) {
  DateTime end;
  if (!config.HasDurationLimit() || !data.TryGetIapDurationEndUTC(config.id, config.isDailyReset, end))
    return;
  TimeManagerUTC* clock = TimeManagerUTC::Find();
  if (!clock) return;
  if (auto schedule = data.GetIapDurationSchedule(config.id, config.isDailyReset)) {
    if (!force) return;
    clock->Cancel(*schedule);
    data.ClearIapDurationSchedule(config.id, config.isDailyReset);
  }
  ember::Ref<IAPOfferUnlockManager> self(this);
  // The callback gets its own copies and not the config pointer, because it may run long after the
  // config list was reloaded.
  std::string id = config.id;
  const bool daily = config.isDailyReset;
  std::string schedule = clock->ScheduleAtUtc(
      end,
      [self, id, daily, end] {
        if (self) self->RemoveExpiredOffer(id, daily, end);
      },
      true, ember::Lifetime(*this));
  data.SetIapDurationSchedule(config.id, config.isDailyReset, schedule);
}

void IAPOfferUnlockManager::RemoveExpiredOffer(std::string id, bool daily, DateTime end) {
  UserNewIAPData* data = IAPData();
  DateTime stored;
  // A timer acts only for the window it was set for. If it was set for 12:00 and the save now
  // holds 18:00, the ticks differ and the newer window is left alone. No cancel is needed below,
  // since the timer being cleared is the one that has just fired.
  if (!data || !data->TryGetIapDurationEndUTC(id, daily, stored) || stored.ticks != end.ticks) return;
  data->RemoveAvailableIap(id, daily);
  data->ClearIapDurationSchedule(id, daily);
  Changed("RemoveExpiredOffer");
}

// Restores the timers at Init for offers still available from earlier play. A window that ended in
// the meantime has its offer withdrawn at once, and a running one gets a fresh timer.
void IAPOfferUnlockManager::ScheduleDurationLimitedOffers() {
  UserNewIAPData* data = IAPData();
  if (!data) return;
  bool changed = false;
  for (const auto* config : unlockConfigs) {
    if (!IsValid(config) || !config->HasDurationLimit() || !IsAvailable(*config, *data)) continue;
    if (IsWindowExpired(*config, *data)) {
      RemoveOfferAvailability(*config, *data);
      changed = true;
    } else {
      ScheduleOfferDurationRemoval(*config, *data, true);
    }
  }
  if (changed) Changed("ScheduleDurationLimitedOffers");
}

// ---- Questions

const IAPOfferUnlockDataConfig* IAPOfferUnlockManager::TryGetFirstUnlockedOffer(EIAPType type) {
  // Unlocked here means available, inside its window and still satisfied; whether anything is left
  // to buy is not asked. It does not call EnsureInitialized, so its callers do that first.
  UserNewIAPData* data = IAPData();
  if (!data) return nullptr;
  for (const auto* config : unlockConfigs) {
    if (IsValid(config) && config->iapType == type && IsAvailable(*config, *data) &&
        !IsWindowExpired(*config, *data) && IsOfferStillSatisfied(*config))
      return config;
  }
  return nullptr;
}

bool IAPOfferUnlockManager::IsOfferUnlocked(EIAPType type) {
  EnsureInitialized();
  return TryGetFirstUnlockedOffer(type) != nullptr;
}

const IAPOfferUnlockDataConfig* IAPOfferUnlockManager::TryGetFirstAvailableOfferForPurchase(EIAPType type) {
  EnsureInitialized();
  for (const auto* config : unlockConfigs) {
    // Unlike TryUnlock by type, this passes over an offer with nothing left to sell and goes on to
    // the next one of the same type.
    if (config->iapType == type && IsOfferAvailableForPurchase(config)) return config;
  }
  return nullptr;
}

bool IAPOfferUnlockManager::IsOfferAvailableForPurchase(const IAPOfferUnlockDataConfig* config) {
  EnsureInitialized();
  UserNewIAPData* data = IAPData();
  // The shared tests come first, and then each type decides for itself what counts as something
  // left to buy or claim.
  if (!IsValid(config) || !data || !IsAvailable(*config, *data) || IsWindowExpired(*config, *data) ||
      !IsOfferStillSatisfied(*config))
    return false;
  switch (config->iapType) {
    case EIAPType::PackRelay: return HasClaimableRelayPack(config);
    case EIAPType::FirstPurchase: return LoginPassManager::CanClaim(GetFirstPurchasePackageEntry(config));
    // Listed while a pass is for sale; a bought pass can be bought again while it runs, so it stays listed
    // for the days it pays.
    case EIAPType::NewMythicOffer: return HasPurchasableIapPackage(config);
    // The battle pass and the memberships sell through their own screens.
    case EIAPType::BattlePass:
    case EIAPType::RemoveAdsMember:
    case EIAPType::GrowthUpMembership:
    case EIAPType::ReconMembership:
    case EIAPType::HappyMondayMembership: return false;
    default: return HasPurchasableIapPack(config);
  }
}

// Needs all three: a store price, a product id to buy it with, and a claim count below its limit
// as seen by the shared claim engine. A free or ad entry therefore does not keep an offer listed.
bool IAPOfferUnlockManager::IsPurchasableIapRewardEntry(const EventRewardEntry* entry) {
  return entry && entry->claimMethod == ClaimMethod::IAP &&
         !EventRewardEntryClaimer::GetIapProductId(entry).empty() &&
         IAP3LevelManager::CanClaimEventReward(entry);
}

const EventRewardEntry* IAPOfferUnlockManager::TryGetFirstPurchasableIapRewardEntry(
    const IAPOfferUnlockDataConfig* config) {
  if (!IsValid(config)) return nullptr;
  // Null when the offer's data is not a set of packs. The entry returned lies inside the config,
  // so it is valid only as long as the config is.
  const auto* packs = config->GetOfferData<BaseIAP3LevelDataConfig>();
  if (!packs) return nullptr;
  for (const EventRewardEntry& entry : packs->eventRewardEntries) {
    if (IsPurchasableIapRewardEntry(&entry)) return &entry;
  }
  return nullptr;
}

bool IAPOfferUnlockManager::HasClaimableRelayPack(const IAPOfferUnlockDataConfig* config) {
  const auto* relay = config ? config->GetOfferData<RelayPackOfferDataConfig>() : nullptr;
  RelayPackManager* manager = RelayPackManager::Find();
  if (!relay || !manager) return false;
  // The question has a side effect: the relay manager is switched to this offer's data. That must
  // happen before the current entry is read, or the answer could concern another chain.
  manager->LoadData(relay);
  const EventRewardEntry* current = manager->TryGetCurrent();
  return current && manager->CanClaim(current);
}

std::vector<const IAPOfferUnlockDataConfig*> IAPOfferUnlockManager::GetAllIAPChapterCompleteUnlock() {
  EnsureInitialized();
  std::vector<const IAPOfferUnlockDataConfig*> offers;
  for (const auto* config : unlockConfigs) {
    if (config->iapType == EIAPType::Chapter && IsOfferAvailableForPurchase(config) &&
        TryGetFirstPurchasableIapRewardEntry(config))
      offers.push_back(config);
  }
  // Lowest priority first, the reverse of `unlockConfigs`: offers collected as 3, 2, 1 are
  // returned as 1, 2, 3. Equal priorities keep their order.
  std::stable_sort(offers.begin(), offers.end(),
                   [](const auto* a, const auto* b) { return a->priority < b->priority; });
  return offers;
}

// ---- Pop-ups

std::vector<const IAPOfferUnlockDataConfig*> IAPOfferUnlockManager::GetPendingPopupOffers() {
  std::vector<const IAPOfferUnlockDataConfig*> offers;
  UserNewIAPData* data = IAPData();
  if (!data) return offers;
  for (const auto* config : unlockConfigs) {
    // The shown mark keeps an offer from popping up again, while a delayed offer is merely left
    // out this time and stays unmarked, so a later check can still bring it up.
    if (IsValid(config) && config->AutoShowPopup() && IsAvailable(*config, *data) &&
        !IsWindowExpired(*config, *data) && IsOfferStillSatisfied(*config) &&
        !data->HasShownIapPopup(config->id, config->isDailyReset) && !ShouldDelayPopup(config))
      offers.push_back(config);
  }
  return offers;
}

bool IAPOfferUnlockManager::ShouldDelayPopup(const IAPOfferUnlockDataConfig* config) const {
  if (!config || config->iapType != EIAPType::KeyGacha) return false;
  UIManager* screens = UIManager::Find();
  // Holds back the key gacha pop-up while the gacha screen is open, so it does not cover the
  // screen the player is using. Without a UI manager nothing is delayed.
  return screens && screens->IsOpened<CanvasTalentGacha>();
}

bool IAPOfferUnlockManager::HasPendingPopup() {
  EnsureInitialized();
  if (!GetPendingPopupOffers().empty()) return true;
  // Offers that could unlock but have not yet done so count as well, because the queue unlocks
  // them before it looks for pending ones. Asking here unlocks nothing.
  for (const auto* config : GetUnlockableOffers()) {
    if (config->AutoShowPopup()) return true;
  }
  return false;
}

ember::CancellationToken IAPOfferUnlockManager::GetLifetimeToken() {
  // CleanUp leaves a cancelled source behind, and a token from it would stop a new queue before
  // its first screen, so the source is replaced when needed.
  if (lifetime_.IsCancelled()) lifetime_ = ember::CancellationSource();
  return lifetime_.Token();
}

void IAPOfferUnlockManager::EvaluateAndShowPendingPopups() {
  ShowPendingPopupsAsync(GetLifetimeToken()).WithCancellation(GetLifetimeToken());
}

ember::Task<> IAPOfferUnlockManager::ShowPendingPopupsAsync(ember::CancellationToken token) {
  EnsureInitialized();
  // One queue at a time. A second call can return at once, because the running queue evaluates the
  // offers again after each screen and picks up what is new.
  if (showing_queue_) co_return;
  showing_queue_ = true;
  // Clears the flag on every way out, cancellation included; a flag left set would block all later
  // queues. The reference is tested because the manager may be gone before the coroutine ends.
  struct Clear {
    ember::Ref<IAPOfferUnlockManager> self;
    ~Clear() {
      if (self) self->showing_queue_ = false;
    }
  } clear{ember::Ref<IAPOfferUnlockManager>(this)};
  while (!token.IsCancelled()) {
    // Evaluated anew in each round, since a purchase on the last screen can change what is
    // available. The loop takes one offer per round and ends when none is pending.
    TryUnlockAvailableOffers();
    std::vector<const IAPOfferUnlockDataConfig*> pending = GetPendingPopupOffers();
    if (pending.empty()) break;
    const IAPOfferUnlockDataConfig* offer = pending.front();
    if (BaseIapPopUpCanvas* screen = OpenOfferCanvas(offer)) {
      co_await WaitForOfferCanvasClosedAsync(screen, token);
      // Marked only after the screen has closed, so an offer whose wait was cancelled can be shown
      // again. The mark also lets the loop move on to the next offer.
      if (UserNewIAPData* data = IAPData()) data->MarkIapPopupShown(offer->id, offer->isDailyReset);
      Changed("ShowPendingPopupsAsync");
    } else {
      // An offer whose screen did not open is marked too; otherwise it would stay at the front and
      // the loop would try it without end. Nothing was shown, so this is saved without an
      // announcement.
      if (UserNewIAPData* data = IAPData()) data->MarkIapPopupShown(offer->id, offer->isDailyReset);
      Save("ShowPendingPopupsAsync");
    }
  }
}

ember::Task<> IAPOfferUnlockManager::WaitForOfferCanvasClosedAsync(BaseIapPopUpCanvas* canvas,
                                                                   ember::CancellationToken token) {
  if (!canvas) co_return;
  ember::CompletionSource<> closed;
  ember::Ref<BaseIapPopUpCanvas> screen(canvas);
  ember::ListenerId listener = canvas->OnClickClose.Add(ember::Lifetime(*canvas), [closed]() mutable {
    // A second click on close may arrive before the listener is removed, and the result is set
    // only once.
    if (!closed.IsCompleted()) closed.SetResult();
  });
  // Removes the listener however the wait ends. Locals are destroyed in reverse order, so on
  // cancellation the screen is closed first and the listener removed after it.
  struct Unsubscribe {
    ember::Ref<BaseIapPopUpCanvas> screen;
    ember::ListenerId id;
    ~Unsubscribe() {
      if (screen) screen->OnClickClose.Remove(id);
    }
  } guard{screen, listener};
  // A cancelled queue closes the screen it waits on; that offer stays pending.
  struct CloseOnCancel {
    ember::Ref<BaseIapPopUpCanvas> screen;
    ember::CancellationToken token;
    ~CloseOnCancel() {
      // A screen that is already hidden is not closed a second time.
      if (token.IsCancelled() && screen && screen->GetNode().ActiveInHierarchy()) screen->CloseDirectly();
    }
  } close_on_cancel{screen, token};
  co_await closed.Task().WithCancellation(token);
}

BaseIapPopUpCanvas* IAPOfferUnlockManager::OpenOfferCanvas(const IAPOfferUnlockDataConfig* offer) {
  if (!offer) return nullptr;
  BaseIapPopUpCanvas* screen = nullptr;
  switch (offer->iapType) {
    case EIAPType::LevelUpOfferPro: screen = Open<CanvasLevelUpOfferPro>(); break;
    case EIAPType::Chapter: screen = Open<CanvasChapterOffer>(); break;
    case EIAPType::KeyGacha: screen = Open<CanvasKeyGachaOffer>(); break;
    case EIAPType::ChapterRescue: screen = Open<CanvasChapterRescueOffer>(); break;
    case EIAPType::LevelUpOffer: screen = Open<CanvasLevelUpOffer>(); break;
    case EIAPType::KeyGachaPro: screen = Open<CanvasKeyGachaOfferPro>(); break;
    case EIAPType::StarUpOffer: screen = Open<CanvasStarUpOffer>(); break;
    case EIAPType::MythicOffer: screen = Open<CanvasMythicOffer>(); break;
    case EIAPType::PackRelay: screen = Open<CanvasRelayPack>(); break;
    case EIAPType::FirstPurchase: screen = Open<CanvasFirstPurchase>(); break;
    case EIAPType::NewMythicOffer: screen = Open<CanvasNewMythicOffer>(); break;
    default:
      // Types without a pop-up of their own, such as the battle pass, end here with a warning and
      // null, which the queue treats as a screen that did not open.
      ember::LogWarning(fmt::format("Unsupported IAP offer canvas: {0}", ember::EnumName(offer->iapType)));
      return nullptr;
  }
  if (screen) screen->SetupOffer(offer);
  return screen;
}

BaseIapPopUpCanvas* IAPOfferUnlockManager::TryOpenOfferCanvas(EIAPType type) {
  EnsureInitialized();
  const IAPOfferUnlockDataConfig* offer = TryGetFirstAvailableOfferForPurchase(type);
  // The first-purchase screen opens while its offer is unlocked, to invite to the shop before a purchase.
  if (!offer && type == EIAPType::FirstPurchase) offer = TryGetFirstUnlockedOffer(type);
  return offer ? OpenOfferCanvas(offer) : nullptr;
}

// ---- Packages

const std::vector<EventPackageEntry>* IAPOfferUnlockManager::PackagesOf(
    const IAPOfferUnlockDataConfig* config) {
  return config ? OfferPackagesConfig::PackagesOf(config->iapType) : nullptr;
}

const EventPackageEntry* IAPOfferUnlockManager::GetFirstPurchasePackageEntry(
    const IAPOfferUnlockDataConfig* config) {
  // The first package of the offer is its pass; later ones are ignored. Null when there is no
  // config, no package list or an empty one.
  const std::vector<EventPackageEntry>* packages = PackagesOf(config);
  return packages && !packages->empty() ? &packages->front() : nullptr;
}

bool IAPOfferUnlockManager::HasPurchasableIapPackage(const IAPOfferUnlockDataConfig* config) {
  const std::vector<EventPackageEntry>* packages = PackagesOf(config);
  EventPackageManager* manager = EventPackageManager::Find();
  if (!packages || !manager) return false;
  // One package is enough, provided it is sold for money, has a product id and can be activated
  // now. Packages that are free or claimed by other means do not count.
  return std::ranges::any_of(*packages, [manager](const EventPackageEntry& package) {
    return package.claimMethod == ClaimMethod::IAP &&
           !EventPackageEntryClaimer::GetIapProductId(&package).empty() &&
           manager->CanActivatePackage(&package);
  });
}

bool IAPOfferUnlockManager::HasClaimableLoginPassReward(const IAPOfferUnlockDataConfig* config) {
  const std::vector<EventPackageEntry>* packages = PackagesOf(config);
  if (!packages) return false;
  return std::ranges::any_of(
      *packages, [](const EventPackageEntry& package) { return LoginPassManager::CanClaim(&package); });
}

// Runs after every granted store purchase, and the pass manager's answer decides whether this one
// activated the pass.
bool IAPOfferUnlockManager::TryActivateFirstPurchasePackage() {
  EnsureInitialized();
  const IAPOfferUnlockDataConfig* offer = nullptr;
  for (const auto* config : unlockConfigs) {
    if (config->iapType == EIAPType::FirstPurchase) {
      offer = config;
      break;
    }
  }
  const bool activated = LoginPassManager::TryActivate(GetFirstPurchasePackageEntry(offer));
  if (activated) {
    // Possible only after the activation, because CanUnlock refuses this offer while its pass is
    // inactive. TryUnlock announces only when it adds the offer, so the event is raised here as
    // well: an offer that was already available has just become claimable.
    TryUnlock(offer);
    OnOfferAvailabilityChanged().Invoke();
  }
  return activated;
}

// ---- Chapter rescue

void IAPOfferUnlockManager::OnCampaignChapterLost(const CampaignChapterLostSignal& signal) {
  UserNewIAPData* data = IAPData();
  UserData* user = LiveData();
  if (data && user) {
    SavedFacts facts(*user);
    bool any = false;
    for (const auto* config : unlockConfigs) {
      const auto* rescue = RescueCondition(*config);
      // The `|=` evaluates its right side even when `any` is already true, so one loss can add
      // several rescue offers. A short-circuiting `||` would stop adding after the first.
      if (rescue && rescue->IsSatisfied(signal, &facts)) any |= TryAddAvailableOffer(*config, *data);
    }
    if (any) Changed("UnlockChapterRescueOffers");
  }
  // Runs even when no rescue offer was added, since a loss can also change what the other
  // conditions read.
  TryUnlockAvailableOffers();
}

void IAPOfferUnlockManager::OnCampaignChapterCompleted(const CampaignChapterCompletedSignal& signal) {
  if (UserNewIAPData* data = IAPData()) {
    bool any = false;
    for (const auto* config : unlockConfigs) {
      const auto* rescue = RescueCondition(*config);
      // Completing the chapter ends the need for rescue: a signal for chapter 3, sub-chapter 2
      // withdraws the available offers aimed at it and leaves those for other chapters in place.
      if (rescue && rescue->IsTargetChapter(signal.chapterId, signal.subChapterId) &&
          IsAvailable(*config, *data)) {
        RemoveOfferAvailability(*config, *data);
        any = true;
      }
    }
    if (any) Changed("RemoveCompletedChapterRescueOffers");
  }
  // Comes after the removal, so the pass starts from the updated list and can add offers that
  // waited for this chapter.
  TryUnlockAvailableOffers();
}

}  // namespace emberwall
