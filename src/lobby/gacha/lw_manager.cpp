/*
 * Runs the wheel's event period, its paid spins and its claims on top of the user's save and the
 * config tables. `Init` hooks the clock and the wallet, and `LoadData` settles an expired period
 * before it schedules the next reset. Both rolls and the milestone claim settle the period first,
 * then check, and only then pay or mark and grant. Sale claims go through a claimer whose hooks
 * lead back to the save here. The save section and the tables are looked up at each call and may
 * be null.
 */
#include "lobby/gacha/lw_manager.h"

#include "config/global_data_config_loader.h"
#include "foundation/game_events.h"
#include "foundation/time_manager_utc.h"
#include "lobby/meta/feature_unlock_manager.h"
#include "player/lw_new_data.h"
#include "player/user_data.h"
#include "player/user_data_manager.h"
#include "player/user_resource.h"
#include "player/user_tutorial_data.h"

namespace emberwall {

namespace {

void Save(std::string_view reason) {
  if (UserDataManager* save = UserDataManager::Find()) save->SaveUserData(reason);
}

bool IsGranted(const GameResourcePtr& resource) { return resource && !resource->IsType(EResourceType::None); }

}  // namespace

LwManager::LwManager() = default;
LwManager::~LwManager() = default;

LWNewData* LwManager::Data() {
  UserData* data = UserResource::Data();
  if (!data) return nullptr;
  if (!data->LWNewData) data->LWNewData = std::make_shared<LWNewData>();
  return data->LWNewData.get();
}

const LWNewGlobalDataConfig* LwManager::DataConfig() {
  GlobalDataConfigLoader* tables = GlobalDataConfigLoader::Find();
  return tables ? tables->LWNewConfig() : nullptr;
}

int LwManager::EventSpinCount() const {
  const LWNewData* data = Data();
  return data ? data->eventSpinCount : 0;
}

// A repeated call only posts the red dot again; `initialized_` keeps it from adding a second day
// or wallet listener.
void LwManager::Init() {
  if (!initialized_) {
    Singleton::Init();
    day_listener_ = std::make_shared<int>(0);
    if (TimeManagerUTC* clock = TimeManagerUTC::Find())
      clock->OnNewUtcDay(ember::Lifetime(day_listener_),
                         [this](DateTime) { TryResetEventRewardClaimCountsForNewUtcDay(); });
    LoadData();
    SubscribeNotifyResources();
    initialized_ = true;
  }
  UpdateNotify();
}

// Ends what `Init` set up, so the next `Init` subscribes and loads afresh. The schedule needs its
// own cancel, because it is tied to the manager's lifetime and not to a listener token.
void LwManager::CleanUp() {
  day_listener_.reset();
  wallet_listener_.reset();
  if (!event_reset_schedule_id_.empty()) {
    if (TimeManagerUTC* clock = TimeManagerUTC::Find()) clock->Cancel(event_reset_schedule_id_);
    event_reset_schedule_id_.clear();
  }
  initialized_ = false;
}

void LwManager::LoadData() {
  // The period is settled first, because `ScheduleEventReset` below reads the end that a reset has
  // just written.
  ResetExpiredLwNewDataIfNeeded();
  ResetEventRewardClaimCountsIfNewUtcDay();
  const LWNewGlobalDataConfig* config = DataConfig();
  cell_data_ = config ? config->GetCellDataList() : std::vector<LwCellData>{};
  ScheduleEventReset();
  UpdateNotify();
}

void LwManager::ScheduleEventReset() {
  TimeManagerUTC* clock = TimeManagerUTC::Find();
  if (!event_reset_schedule_id_.empty()) {
    if (clock) clock->Cancel(event_reset_schedule_id_);
    event_reset_schedule_id_.clear();
  }
  const LWNewData* data = Data();
  if (!clock || !data || data->eventEndUtcTicks <= 0) return;
  // The end instant still belongs to the period: the reset is due one tick after it.
  event_reset_schedule_id_ = clock->ScheduleAtUtc(
      data->GetEventEndUtc().AddTicks(1), [this] { OnEventEndUtcReached(); }, true, ember::Lifetime(*this));
}

void LwManager::OnEventEndUtcReached() {
  // The schedule has fired, so its id is dropped and there is nothing left to cancel. A new one is
  // made even when no reset was needed here, since a roll or claim may have started the new period
  // just before.
  event_reset_schedule_id_.clear();
  ResetExpiredLwNewDataIfNeeded();
  ScheduleEventReset();
}

bool LwManager::ResetExpiredLwNewDataIfNeeded() {
  LWNewData* data = Data();
  if (!data) return false;
  // An end of 0 means no period has been started, so it falls through to the reset. With an end of
  // 500 ticks, the period still runs at 500 and is over at 501.
  if (data->eventEndUtcTicks > 0 && data->eventEndUtcTicks >= TimeManagerUTC::UtcNow().ticks) return false;
  const LWNewGlobalDataConfig* config = DataConfig();
  // Without a table no period can start.
  if (!config) return false;
  data->Reset(config->ResetTime(), config->AlignToStartOfDayUtc());
  if (UserDataManager* save = UserDataManager::Find()) save->MarkDirty("ResetExpiredLwNewDataIfNeeded");
  EventDataReset.Invoke();
  UpdateNotify();
  return true;
}

// Clears, saves and posts the red dot but raises no event; the claimer's hooks use it, so a count
// read there does not make the sale list redraw.
bool LwManager::ResetEventRewardClaimCountsIfNewUtcDay() {
  LWNewData* data = Data();
  if (!data || !data->ResetEventRewardClaimCountsIfNewUtcDay()) return false;
  Save("ResetEventRewardClaimCountsIfNewUtcDay");
  UpdateNotify();
  return true;
}

// Raises the event only when this call did the clearing. The clock and the sale list may both come
// here at midnight, and a call that finds nothing to clear stays silent.
bool LwManager::TryResetEventRewardClaimCountsForNewUtcDay() {
  if (!ResetEventRewardClaimCountsIfNewUtcDay()) return false;
  EventRewardClaimCountsReset.Invoke();
  return true;
}

bool LwManager::HasAvailableReward() const {
  const LWNewGlobalDataConfig* config = DataConfig();
  return config && config->GetTotalWeight() > 0;
}

// A null cost means free: the check passes, and `TryConsumeCost` takes nothing.
bool LwManager::HasEnoughCost(const GameResourcePtr& cost) {
  return !cost || UserResource::IsEnoughResource(cost);
}

bool LwManager::TryConsumeCost(const GameResourcePtr& cost) {
  return !cost || UserResource::TryConsume(cost->GetResourceType(), cost->GetAmount());
}

// Without a table this answers true, but no spin follows from it: the rolls test the table
// themselves, and `IsNotify` asks `HasAvailableReward` first.
bool LwManager::HasEnoughSpinOnceCost() const {
  const LWNewGlobalDataConfig* config = DataConfig();
  return !config || HasEnoughCost(config->SpinOnceCost());
}

bool LwManager::HasEnoughSpinTenTimesCost() const {
  const LWNewGlobalDataConfig* config = DataConfig();
  return !config || HasEnoughCost(config->SpinTenTimesCost());
}

bool LwManager::TryRoll(GameResourcePtr& reward, LwCellData& cell) {
  reward = nullptr;
  cell = {};
  ResetExpiredLwNewDataIfNeeded();
  const LWNewGlobalDataConfig* config = DataConfig();
  LWNewData* data = Data();
  if (!config || !data || !HasAvailableReward() || !HasEnoughSpinOnceCost()) return false;
  if (cell_data_.empty()) LoadData();
  // The prize is drawn and checked before the price is taken, so a draw without a prize costs
  // nothing.
  const LwCellRewardData* pick = config->GetRandomReward();
  if (!pick || !IsGranted(pick->resource)) return false;
  if (!TryConsumeCost(config->SpinOnceCost())) return false;
  cell = config->GetCellData(pick);
  reward = UserResource::AddGameResource(pick->resource);
  data->eventSpinCount += 1;
  Save("TryRoll");
  UpdateNotify();
  return true;
}

bool LwManager::TryRollTenTimes(GameResourceList& rewards, LwCellData& cell) {
  rewards.clear();
  cell = {};
  ResetExpiredLwNewDataIfNeeded();
  const LWNewGlobalDataConfig* config = DataConfig();
  LWNewData* data = Data();
  if (!config || !data || !HasAvailableReward() || !HasEnoughSpinTenTimesCost()) return false;
  GameResourceList picks;
  const LwCellRewardData* last = nullptr;
  // All ten draws must give a prize before the price is taken; one that does not ends the call
  // with nothing paid or granted.
  for (int i = 0; i < 10; ++i) {
    last = config->GetRandomReward();
    if (!last || !IsGranted(last->resource)) return false;
    picks.push_back(last->resource);
  }
  cell = config->GetCellData(last);
  if (!TryConsumeCost(config->SpinTenTimesCost())) {
    cell = {};
    return false;
  }
  rewards = UserResource::AddGameResource(picks);
  data->eventSpinCount += 10;
  Save("TryRollTenTimes");
  UpdateNotify();
  return !rewards.empty();
}

void LwManager::AddEventSpinCount(int count) {
  if (LWNewData* data = Data()) data->eventSpinCount += count;
}

// A claimed milestone stays claimed whatever the count is. Otherwise a milestone of 10 is locked
// at 9 spins and claimable at 10.
ERewardStatus LwManager::GetMilestoneRewardStatus(int milestone) const {
  const LWNewData* data = Data();
  if (milestone < 1 || !data) return ERewardStatus::None;
  if (data->HasClaimedMilestone(milestone)) return ERewardStatus::Claimed;
  return data->eventSpinCount >= milestone ? ERewardStatus::Claimable : ERewardStatus::NotClaimable;
}

bool LwManager::TryClaimMilestoneReward(const LwMilestoneRewardData* row, GameResourcePtr& reward) {
  reward = nullptr;
  ResetExpiredLwNewDataIfNeeded();
  LWNewData* data = Data();
  if (!row || !IsGranted(row->resource) || !data) return false;
  if (GetMilestoneRewardStatus(row->milestone) != ERewardStatus::Claimable) return false;
  // The mark is set before the grant, so a milestone that cannot be marked pays nothing.
  if (!data->TryMarkMilestoneClaimed(row->milestone)) return false;
  reward = UserResource::AddGameResource(row->resource);
  Save("TryClaimMilestoneReward");
  UpdateNotify();
  return reward != nullptr;
}

bool LwManager::TryGetEventTimeLeft(TimeSpan& time_left, bool& expired) const {
  time_left = {};
  expired = false;
  const LWNewData* data = Data();
  if (!data || data->eventEndUtcTicks < 1) return false;
  // A period that has run out still returns true, with `expired` set and zero time left; false
  // means there is no end to count to.
  time_left = TimeManagerUTC::TimeUntilUtc(data->GetEventEndUtc());
  if (time_left.ticks <= 0) {
    expired = true;
    time_left = {};
  }
  return true;
}

// Made at first use and then kept. The hooks hold a reference to the manager that is tested at
// each call, since a claim can outlast it; the save is reached through the static `Data`.
EventRewardEntryClaimer& LwManager::Claimer() {
  if (!claimer_) {
    EventRewardEntryClaimer::Hooks hooks;
    ember::Ref<LwManager> self(this);
    hooks.getClaimCount = [self](const EventRewardEntry& entry) {
      // The day is settled before the count is read, so yesterday's claims are not counted today.
      // A read can therefore save and post the red dot.
      if (self) self->ResetEventRewardClaimCountsIfNewUtcDay();
      LWNewData* data = Data();
      return data ? data->GetEventRewardClaimCount(entry.id) : 0;
    };
    hooks.markClaimed = [self](const EventRewardEntry& entry) {
      if (entry.id.empty()) return false;
      if (self) self->ResetEventRewardClaimCountsIfNewUtcDay();
      LWNewData* data = Data();
      return data && data->TryAddEventRewardClaimCount(entry.id, entry.maxClaimCount);
    };
    hooks.getAdPlacementId = [](const EventRewardEntry& entry) { return "lucky_wheel_" + entry.id; };
    hooks.prepareClaim = [self] {
      if (self) self->ResetExpiredLwNewDataIfNeeded();
    };
    hooks.onClaimChanged = [self] {
      Save("OnEventRewardClaimChanged");
      if (self) self->UpdateNotify();
    };
    claimer_ = std::make_shared<EventRewardEntryClaimer>(std::move(hooks));
  }
  return *claimer_;
}

int LwManager::GetEventRewardClaimCount(const EventRewardEntry* entry) {
  return entry ? Claimer().GetClaimCount(entry) : 0;
}

bool LwManager::CanClaimEventReward(const EventRewardEntry* entry) {
  return entry && Claimer().CanClaim(entry);
}

bool LwManager::TryClaimEventReward(const EventRewardEntry* entry,
                                    EventRewardEntryClaimer::OnClaimed on_claimed) {
  // A store answer may come after the lobby reloaded this manager's claimer: hold it through the claim.
  if (!entry) return false;
  Claimer();
  std::shared_ptr<EventRewardEntryClaimer> claimer = claimer_;
  return claimer->TryClaim(entry, std::move(on_claimed));
}

// Looks at free and ad rows only, so a row that costs money or currency does not light the red
// dot.
bool LwManager::HasClaimableFreeOrAdEventReward() {
  const LWNewGlobalDataConfig* config = DataConfig();
  if (!config) return false;
  for (const EventRewardEntry& entry : config->EventRewardEntries()) {
    if ((entry.claimMethod == ClaimMethod::Free || entry.claimMethod == ClaimMethod::WatchAd) &&
        CanClaimEventReward(&entry))
      return true;
  }
  return false;
}

bool LwManager::IsNotify() {
  if (!UserResource::Data()) return false;
  UserTutorialData* tutorial = FeatureUnlockManager::TutorialData();
  if (!tutorial || !tutorial->IsFeatureUnlocked(EFeatureUnlock::WheelOfFortune) || !HasAvailableReward())
    return false;
  return HasEnoughSpinOnceCost() || HasClaimableFreeOrAdEventReward();
}

void LwManager::UpdateNotify() { GameEvents::Fire(NotifySignal(ENotifyType::LuckyWheel, IsNotify())); }

void LwManager::SubscribeNotifyResources() {
  wallet_listener_ = std::make_shared<int>(0);
  const LWNewGlobalDataConfig* config = DataConfig();
  const GameResourcePtr& cost = config ? config->SpinOnceCost() : GameResourcePtr();
  // Only the single spin's currency is watched; a change to it can turn `IsNotify` either way.
  if (!cost || cost->IsType(EResourceType::None)) return;
  if (GameResourcePtr held = UserResource::GetResource(cost->GetResourceType()))
    held->Amount.Subscribe(ember::Lifetime(wallet_listener_), [this](const BigNumber&) { UpdateNotify(); });
}

}  // namespace emberwall
