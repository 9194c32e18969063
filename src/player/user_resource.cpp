/*
 * Brings grants and charges to the record that holds the resource, and runs the timers that refill
 * energy and fill the recon stash. The records are looked up anew on each call and may be missing,
 * so each step checks for null. Grants go through AddGameResource and charges through
 * ConsumeGameResource, and the save is marked dirty after them. A timer keeps its due time and id
 * on the record: its callback clears the id, credits the intervals that have passed and starts the
 * next wait.
 */
#include "player/user_resource.h"

#include <cmath>

#include "config/artifact_global_data_config.h"
#include "config/global_data_config_loader.h"
#include "config/hero_basic_stat_global_data_config.h"
#include "config/hero_upgrade_cost_global_data_config.h"
#include "engine/core/engine.h"
#include "foundation/game_events.h"
#include "player/legion_save_data.h"
#include "player/meta_rules.h"
#include "player/profile_xp_added.h"
#include "player/recon_data.h"
#include "player/save_time.h"
#include "player/user_artifact_data.h"
#include "player/user_data.h"
#include "player/user_data_manager.h"
#include "player/user_legion_data.h"
#include "player/user_resource_data.h"
#include "player/utc_timers.h"

namespace emberwall {
namespace {

void MarkDirty(const char* reason) {
  if (auto* manager = UserDataManager::Find()) manager->MarkDirty(reason);
}

// An empty id stands for no running timer, and it is also the answer when there is no timer
// service. The start functions test for it, so after such a miss a later start simply tries again.
std::string Schedule(DateTime due, void (*callback)()) {
  UtcTimers* timers = UtcTimers::Current();
  return timers ? timers->ScheduleAtUtc(due, callback) : std::string();
}

// The id is cleared even when there is no timer service to cancel it with; a leftover id would
// make the start functions believe that a timer still runs.
void CancelSchedule(std::string& id) {
  if (id.empty()) return;
  if (UtcTimers* timers = UtcTimers::Current()) timers->Cancel(id);
  id.clear();
}

// The first of the times, whichever comes first.
DateTime Earlier(const DateTime& a, const DateTime& b) { return a < b ? a : b; }

// A hero's pieces are banked on its legion record; null when the player has none of that hero.
LegionSaveDataPtr PiecesRecord(const GameResourceHeroPiece& pieces) {
  UserData* data = UserResource::Data();
  return data && data->LegionData ? data->LegionData->GetLegionSaveDataByIdNoFallback(pieces.HeroId.Value())
                                  : nullptr;
}

}  // namespace

UserData* UserResource::Data() {
  auto* manager = UserDataManager::Find();
  return manager ? manager->GetUserData() : nullptr;
}

// The pointer is borrowed from the user data, which keeps ownership. Take it again for each
// operation instead of storing it.
UserResourceData* UserResource::Wallet() {
  UserData* data = Data();
  return data ? data->ResourceData.get() : nullptr;
}

ReconData* UserResource::Recon() {
  UserData* data = Data();
  return data ? data->ReconData.get() : nullptr;
}

// ---- Grants

void UserResource::AddGameResource(EResourceType resource_type, const BigNumber& amount) {
  AddGameResource(std::make_shared<GameResource>(resource_type, amount));
}

namespace {

// A hero copy: the hero itself when the player lacks it, and pieces (its unlock price each) for every copy
// beyond what unlocks it. Answers the hero when it was unlocked, else the pieces, else null.
GameResourcePtr AddHero(UserLegionData& legion, const GameResourceHero& hero) {
  GlobalDataConfigLoader* tables = GlobalDataConfigLoader::Find();
  const HeroBasicStatGlobalDataConfig* heroes = tables ? tables->HeroStatConfig() : nullptr;
  const HeroUpgradeCostGlobalDataConfig* costs = tables ? tables->HeroUpgradeCostConfig() : nullptr;
  const std::string& id = hero.HeroId.Value();
  int copies = hero.GetAmount().ToInt();
  if (!heroes || id.empty() || copies <= 0) return nullptr;
  bool unlocked = !legion.HasUnlockHero(id);
  if (unlocked) {
    legion.UnlockHero(id, *heroes);
    --copies;
  }
  GameResourcePtr unlock_price = costs ? costs->GetHeroUnlockResourceById(id) : nullptr;
  // With an unlock price of 10, three copies of a missing hero unlock it with the first and turn
  // the other two into 20 pieces; three copies of an owned hero give 30.
  BigNumber pieces = unlock_price ? unlock_price->GetAmount() * BigNumber(copies) : BigNumber(0);
  GameResourcePtr added = copies > 0 ? legion.AddHeroPieces(id, pieces, *heroes) : nullptr;
  // An unlock is reported as one hero copy, whatever pieces came with it.
  if (unlocked) return std::make_shared<GameResourceHero>(id, BigNumber(1));
  return added;
}

// An artifact of the random piece's tier, uniformly among the table's rows of that tier; 0 when it has none.
int RandomArtifactId(const GameResourceRandomArtifactPiece& random) {
  GlobalDataConfigLoader* tables = GlobalDataConfigLoader::Find();
  const ArtifactGlobalDataConfig* artifacts = tables ? tables->ArtifactConfig() : nullptr;
  const ArtifactDataConfig* row = artifacts ? artifacts->GetRandomArtifactByTier(
                                                  random.ArtifactTier.Value(), ember::Engine::Current().Rng())
                                            : nullptr;
  return row ? row->id : 0;
}

// Pieces of one hero or one artifact, by the item's type; the random kinds draw theirs first: a hero among
// the collection's records of the tier, an artifact among the table's of the tier. Null when nothing could be
// granted, also for an item whose class does not carry what its type needs.
GameResourcePtr AddPieces(UserData& data, const GameResourcePtr& resource) {
  GlobalDataConfigLoader* tables = GlobalDataConfigLoader::Find();
  const HeroBasicStatGlobalDataConfig* heroes = tables ? tables->HeroStatConfig() : nullptr;
  // The hero kinds return from inside the switch. The two artifact kinds only settle this id there
  // and share the table lookup and the grant after it.
  int artifact_id = 0;
  switch (resource->GetResourceType()) {
    case EResourceType::HeroPiece: {
      auto* pieces = dynamic_cast<const GameResourceHeroPiece*>(resource.get());
      if (!pieces || !data.LegionData || !heroes || pieces->HeroId.Value().empty()) return nullptr;
      return data.LegionData->AddHeroPieces(pieces->HeroId.Value(), pieces->GetAmount(), *heroes);
    }
    case EResourceType::RandomHeroPiece: {
      auto* random = dynamic_cast<const GameResourceRandomHeroPiece*>(resource.get());
      if (!random || !data.LegionData || !heroes) return nullptr;
      return data.LegionData->AddRandomHeroPieces(random->HeroTier.Value(), random->GetAmount(), *heroes);
    }
    case EResourceType::ArtifactPiece: {
      auto* pieces = dynamic_cast<const GameResourceArtifactPiece*>(resource.get());
      if (!pieces) return nullptr;
      // Text that does not start with a number becomes 0, and the id must still have a table row
      // below to be granted.
      artifact_id = std::atoi(pieces->ArtifactId.Value().c_str());
      break;
    }
    case EResourceType::RandomArtifactPiece: {
      auto* random = dynamic_cast<const GameResourceRandomArtifactPiece*>(resource.get());
      if (!random) return nullptr;
      artifact_id = RandomArtifactId(*random);
      break;
    }
    default: return nullptr;
  }
  const ArtifactGlobalDataConfig* artifacts = tables ? tables->ArtifactConfig() : nullptr;
  const ArtifactDataConfig* row = artifacts ? artifacts->GetArtifactDataByID(artifact_id) : nullptr;
  // The row is needed for more than checking the id: its tier goes into the collection together
  // with the pieces.
  if (!data.ArtifactData || !row) return nullptr;
  return data.ArtifactData->AddArtifact(artifact_id, resource->GetAmount().ToInt(), row->tier);
}

}  // namespace

GameResourcePtr UserResource::AddGameResource(const GameResourcePtr& resource) {
  if (!resource) return nullptr;
  UserData* data = Data();
  UserResourceData* wallet = Wallet();
  if (!data || !wallet) return nullptr;
  // Stays null when a branch could not place the item; the list form then leaves that item out of
  // its answer.
  GameResourcePtr granted;
  switch (resource->GetResourceType()) {
    case EResourceType::Energy:
      wallet->HandleAddResourceEnergy(resource->GetAmount());
      granted = resource;
      break;
    case EResourceType::Exp:
      if (data->ProfileData) {
        data->ProfileData->AddXp(resource->GetAmount());
        // Called after the experience is added, so that listeners read the new total.
        ProfileXpAdded::Call();
      }
      granted = resource;
      break;
    case EResourceType::Essence:
      if (auto essence = std::dynamic_pointer_cast<GameResourceEssence>(resource)) {
        wallet->Add(*essence);
        granted = resource;
      }
      break;
    case EResourceType::RandomEssence: {
      // One item can draw several essences. All of them reach the wallet, but this form can answer
      // only the first.
      GameResourceList essences = AddRandomEssenceResources(resource);
      if (!essences.empty()) granted = essences.front();
      break;
    }
    // Pieces and heroes belong to the hero collection and the artifacts; an item whose class names no hero,
    // artifact or tier grants nothing and is reported so.
    case EResourceType::HeroPiece:
    case EResourceType::ArtifactPiece:
    case EResourceType::RandomHeroPiece:
    case EResourceType::RandomArtifactPiece: granted = AddPieces(*data, resource); break;
    case EResourceType::Hero:
      if (auto* hero = dynamic_cast<const GameResourceHero*>(resource.get()); hero && data->LegionData)
        granted = AddHero(*data->LegionData, *hero);
      break;
    default:
      wallet->Add(resource->GetResourceType(), resource->GetAmount());
      granted = resource;
      break;
  }
  MarkDirty("AddGameResource");
  return granted;
}

GameResourceList UserResource::AddGameResource(const GameResourceList& resources) {
  GameResourceList granted;
  for (const auto& item : resources) {
    if (!item) continue;
    // Expanded here and not through the single form, so that every essence drawn appears in the
    // answer.
    if (item->IsType(EResourceType::RandomEssence)) {
      for (const auto& essence : AddRandomEssenceResources(item)) granted.push_back(essence);
    } else if (auto result = AddGameResource(item)) {
      granted.push_back(result);
    }
  }
  // The random essences above did not pass through the single form, which marks the save for its
  // own items, so the list marks it too.
  MarkDirty("AddGameResource");
  return granted;
}

GameResourceList UserResource::AddRandomEssenceResources(const GameResourcePtr& resource) {
  GameResourceList granted;
  UserResourceData* wallet = Wallet();
  if (!resource || !wallet) return granted;
  auto random = std::dynamic_pointer_cast<GameResourceRandomEssence>(resource);
  // An item that has the type but not the class is rebuilt from its amount, so it can be drawn
  // like the others. Marking the save is left to the caller, as both AddGameResource forms do.
  if (!random) random = std::make_shared<GameResourceRandomEssence>(resource->GetAmount());
  for (const auto& essence : random->RandomEssences()) {
    wallet->Add(*essence);
    granted.push_back(essence);
  }
  return granted;
}

void UserResource::SetGameResource(EResourceType resource_type, const BigNumber& amount) {
  // Energy is refused without a word, because this path neither starts nor cancels the refill
  // timer. For other types the amount replaces what is held.
  if (resource_type == EResourceType::Energy) return;
  if (UserResourceData* wallet = Wallet()) {
    wallet->GetGameResource(resource_type)->SetAmount(amount);
    MarkDirty("AddGameResource");
  }
}

// ---- Charges and checks

void UserResource::ConsumeGameResource(const GameResourcePtr& resource) {
  UserResourceData* wallet = Wallet();
  if (!resource || !wallet) return;
  // Nothing here checks the balance; a caller that needs a refusal uses TryConsume. Branches that
  // break go on to OnResourceConsumed, while essence and artifact pieces return before it and send
  // no consumed signal.
  switch (resource->GetResourceType()) {
    case EResourceType::Essence:
      if (auto essence = std::dynamic_pointer_cast<GameResourceEssence>(resource)) {
        wallet->GetGameResource(essence->ElementType.Value())->Consume(essence->GetAmount());
      }
      return;
    case EResourceType::HeroPiece:
      if (auto pieces = std::dynamic_pointer_cast<GameResourceHeroPiece>(resource)) {
        if (LegionSaveDataPtr record = PiecesRecord(*pieces))
          record->ConsumePiece(pieces->GetAmount().ToInt());
        break;
      }
      return;
    case EResourceType::ArtifactPiece: return;  // the artifact collection's, once it exists
    case EResourceType::Energy: {
      // Spending from a full meter starts the tick from now: the hours it stood full are no credit.
      bool was_full = wallet->IsEnergyFull();
      wallet->Consume(EResourceType::Energy, resource->GetAmount());
      // The time must be saved before OnResourceConsumed starts the timer from it. With a tick of
      // 600 seconds, a spend from a full meter at 12:00 is refilled at 12:10; an older saved time
      // of 11:55 would have made it 12:05. A spend from a meter already below full leaves the
      // saved time alone.
      if (was_full && !wallet->IsEnergyFull()) wallet->SaveTimeRestoreEnergy();
      break;
    }
    default: wallet->Consume(resource->GetResourceType(), resource->GetAmount()); break;
  }
  OnResourceConsumed(resource->GetResourceType(), resource->GetAmount());
}

void UserResource::OnResourceConsumed(EResourceType resource_type, const BigNumber& amount) {
  GameEvents::Fire(ResourceConsumedSignal(resource_type, amount));
  // A refill that is already waiting keeps its due time, because StartRestoreEnergy returns when
  // an id is set.
  if (resource_type == EResourceType::Energy && !IsFullyRestoreEnergy()) StartRestoreEnergy();
}

void UserResource::Consume(EResourceType resource_type, const BigNumber& amount) {
  Consume(std::make_shared<GameResource>(resource_type, amount));
}

void UserResource::Consume(const GameResourcePtr& resource) {
  if (!resource) return;
  ConsumeGameResource(resource);
  MarkDirty("Consume");
}

void UserResource::Consume(const GameResourceList& resources) {
  for (const auto& item : resources) Consume(item);
  MarkDirty("Consume");
}

bool UserResource::ConsumeCardPiece(LegionSaveData& record, int amount) {
  // The sign has to be checked as well: an amount of -5 would count as covered by any number of
  // pieces.
  if (amount < 0 || record.GetPieces() < amount) return false;
  record.ConsumePiece(amount);
  MarkDirty("ConsumeCardPiece");
  return true;
}

bool UserResource::TryConsume(EResourceType resource_type, const BigNumber& amount) {
  return TryConsume(std::make_shared<GameResource>(resource_type, amount));
}

bool UserResource::TryConsume(const GameResourcePtr& resource) {
  if (!resource || !IsEnoughResource(resource)) return false;
  ConsumeGameResource(resource);
  MarkDirty("TryConsume");
  return true;
}

bool UserResource::TryConsume(const GameResourceList& resources) {
  // The whole price is checked before the first item is charged, so a refusal leaves every balance
  // as it was. An empty price is accepted, and a null item in the list refuses it.
  if (!IsEnoughResources(resources)) return false;
  Consume(resources);
  return true;
}

BigNumber UserResource::HeldAmount(const GameResourcePtr& resource) {
  UserResourceData* wallet = Wallet();
  if (!resource || !wallet) return BigNumber(0);
  switch (resource->GetResourceType()) {
    case EResourceType::Essence:
      if (auto essence = std::dynamic_pointer_cast<GameResourceEssence>(resource))
        return wallet->GetGameResource(essence->ElementType.Value())->GetAmount();
      // An essence item whose class names no element is read from the wallet's plain Essence
      // entry.
      return wallet->GetGameResource(EResourceType::Essence)->GetAmount();
    case EResourceType::HeroPiece:
    case EResourceType::ArtifactPiece:
      // The item's class decides here, not its type. Hero pieces are read from the legion record,
      // with zero for a hero the player lacks, and an item of neither piece class falls back on
      // the wallet.
      if (auto pieces = std::dynamic_pointer_cast<GameResourceHeroPiece>(resource)) {
        LegionSaveDataPtr record = PiecesRecord(*pieces);
        return record ? BigNumber(record->pieces) : BigNumber(0);
      }
      if (std::dynamic_pointer_cast<GameResourceArtifactPiece>(resource))
        return BigNumber(0);  // no collection record to count pieces on yet
      return wallet->GetGameResource(resource->GetResourceType())->GetAmount();
    default: return wallet->GetGameResource(resource->GetResourceType())->GetAmount();
  }
}

bool UserResource::IsEnoughResource(const GameResourcePtr& resource) {
  if (!resource || !Wallet()) return false;
  // Artifact pieces cannot pay any price. Without this line a price of 0 would pass, since
  // HeldAmount answers 0 for them.
  if (std::dynamic_pointer_cast<GameResourceArtifactPiece>(resource)) return false;
  // Both sides are rounded, as in Shortfall, so that the two agree: 9.6 held covers a price of 10,
  // and nothing is reported missing.
  return HeldAmount(resource).RoundToInt() >= resource->GetAmount().RoundToInt();
}

GameResourceList UserResource::Shortfall(const GameResourceList& price) {
  GameResourceList missing;
  for (const GameResourcePtr& item : price) {
    if (!item || IsEnoughResource(item)) continue;
    // A price of 50 with 20 held gives an item for 30. Artifact pieces count as 0 held, so they
    // are missing in full.
    missing.push_back(item->CloneWithAmount(item->GetAmount().RoundToInt() - HeldAmount(item).RoundToInt()));
  }
  return missing;
}

bool UserResource::IsEnoughResources(const GameResourceList& resources) {
  for (const auto& item : resources) {
    if (!IsEnoughResource(item)) return false;
  }
  return true;
}

bool UserResource::IsEnoughResource(EResourceType resource_type, const BigNumber& amount) {
  UserResourceData* wallet = Wallet();
  return wallet && wallet->GetGameResource(resource_type)->GetAmount().RoundToInt() >= amount;
}

GameResourcePtr UserResource::GetResource(EResourceType resource_type) {
  UserResourceData* wallet = Wallet();
  return wallet ? wallet->GetGameResource(resource_type) : nullptr;
}

// ---- Energy

bool UserResource::IsFullyRestoreEnergy() {
  UserResourceData* wallet = Wallet();
  return wallet && wallet->IsEnergyFull();
}

void UserResource::StartRestoreEnergy() {
  UserResourceData* wallet = Wallet();
  if (!wallet) return;
  if (wallet->IsEnergyFull()) return CancelRestoreEnergy();
  // A waiting tick keeps its due time. A second timer would credit the same tick again and
  // overwrite the id needed to cancel the first.
  if (!wallet->energyRestoreSchedule.empty()) return;
  double tick = MetaRules::Current().energy.timeRestoreEnergy;
  DateTime now = DateTime::UtcNow();
  DateTime due = AddSeconds(wallet->timeSavedRestoreEnergy, tick);
  // The wait goes on from the saved time while that still lies ahead: saved at 12:00 with a tick
  // of 600 seconds, a start at 12:04 is due at 12:10. Once that moment has passed, at 12:15 for
  // instance, a full tick is waited from now, until 12:25.
  if (!(due > now)) due = AddSeconds(now, tick);
  // RestoreEnergy measures its lateness from this value, so it must be the same moment the timer
  // is given.
  wallet->energyRestoreEndUTC = due;
  wallet->energyRestoreSchedule = Schedule(due, &UserResource::RestoreEnergy);
}

void UserResource::ContinueToRestoreEnergy(DateTime start_time) {
  UserResourceData* wallet = Wallet();
  if (!wallet) return;
  if (wallet->IsEnergyFull()) return CancelRestoreEnergy();
  if (!wallet->energyRestoreSchedule.empty()) return;
  // Unlike StartRestoreEnergy, this keeps a due time that has already passed, so that
  // RestoreEnergy can credit the time away. With a start at 10:00 and a tick of 600 seconds the
  // due time is 10:10; a callback at 10:35 is 1500 seconds late and credits three ticks.
  wallet->energyRestoreEndUTC = AddSeconds(start_time, MetaRules::Current().energy.timeRestoreEnergy);
  wallet->energyRestoreSchedule = Schedule(wallet->energyRestoreEndUTC, &UserResource::RestoreEnergy);
}

void UserResource::CancelRestoreEnergy() {
  if (UserResourceData* wallet = Wallet()) CancelSchedule(wallet->energyRestoreSchedule);
}

void UserResource::RestoreEnergy() {
  UserResourceData* wallet = Wallet();
  if (!wallet) return;
  double tick = MetaRules::Current().energy.timeRestoreEnergy;
  DateTime now = DateTime::UtcNow();
  double late = SecondsBetween(wallet->energyRestoreEndUTC, now);
  int ticks = 1;
  if (late > 0 && tick > 0) {
    // The added 1 is the tick that was due, the floor counts the whole ones after it: 1300 seconds
    // late with a tick of 600 gives 2 + 1 = 3. A callback that is on time or early, or a tick of
    // 0, credits one.
    ticks = static_cast<int>(std::floor(static_cast<float>(late) / static_cast<float>(tick))) + 1;
  }
  // The schedule has run: forget its id first, so that no save of the credit keeps a dead one.
  wallet->energyRestoreSchedule.clear();
  wallet->HandleAddResourceEnergyWithCap(BigNumber(ticks) * BigNumber(wallet->energyRegen));
  // Set before the restart below, which counts the next wait from it. When the credit has filled
  // the meter, that restart starts nothing.
  wallet->timeSavedRestoreEnergy = now;
  CancelRestoreEnergy();
  StartRestoreEnergy();
}

// ---- Recon

ember::Event<>& UserResource::OnReconRewardChange() {
  static ember::Event<> changed;
  return changed;
}

void UserResource::SetupRecon() {
  ReconData* recon = Recon();
  if (!recon) return;
  // The old ids must go first, because the start functions leave a track with an id alone and its
  // timer would run on with the old due time.
  CancelRecon();
  // Not Initialize: that forgets the day's quick-recon reset, and a restart on the same day would refill it.
  recon->Refresh();
  StartRecon();
  MarkDirty("SetupRecon");
}

void UserResource::StartRecon() {
  // One complete track counts as a full recon, the same rule as in IsFullyRecon, and then both
  // timers are dropped.
  if (IsSmallReconComplete() || IsBigReconComplete()) return CancelRecon();
  StartSmallRecon();
  StartBigRecon();
}

bool UserResource::IsFullyRecon() { return IsSmallReconComplete() || IsBigReconComplete(); }

bool UserResource::IsSmallReconComplete() {
  ReconData* recon = Recon();
  const ReconRules& rules = MetaRules::Current().recon;
  // Without a record or any rewards to give, the track counts as complete, so no timer is started
  // for it. The big track follows the same rule.
  if (!recon || rules.smallRewards.empty()) return true;
  return IsReconTimerComplete(recon->ReconAddedSmallRewardTime, rules.smallRewardInterval);
}

bool UserResource::IsBigReconComplete() {
  ReconData* recon = Recon();
  const ReconRules& rules = MetaRules::Current().recon;
  if (!recon || rules.bigRewards.empty()) return true;
  return IsReconTimerComplete(recon->ReconAddedBigRewardTime, rules.bigRewardInterval);
}

bool UserResource::IsReconTimerComplete(const DateTime& last_added, double interval) {
  ReconData* recon = Recon();
  // An interval below one second counts as complete, which keeps a zero in the rules from
  // rescheduling the callback without end.
  if (!recon || interval < 1) return true;
  // Complete means that no whole interval fits before the window ends. With an interval of 600
  // seconds and an end at 12:00, a last credit at 11:50 leaves exactly 600 and allows one more
  // tick; at 11:51 only 540 are left and the track is done.
  return SecondsBetween(last_added, recon->ReconEndTime) < interval;
}

void UserResource::StartSmallRecon() {
  ReconData* recon = Recon();
  if (!recon) return;
  if (IsSmallReconComplete()) return CancelSmallRecon();
  if (!recon->SmallReconSchedule.empty()) return;
  double interval = MetaRules::Current().recon.smallRewardInterval;
  DateTime now = DateTime::UtcNow();
  DateTime due = AddSeconds(recon->ReconAddedSmallRewardTime, interval);
  // The same rule as for energy: the wait goes on from the last credit while its due time lies
  // ahead, else a full interval starts now.
  if (!(due > now)) due = AddSeconds(now, interval);
  recon->ReconSmallRewardEndTime = due;
  recon->SmallReconSchedule = Schedule(due, &UserResource::AddSmallReward);
}

void UserResource::StartBigRecon() {
  ReconData* recon = Recon();
  if (!recon) return;
  if (IsBigReconComplete()) return CancelBigRecon();
  if (!recon->BigReconSchedule.empty()) return;
  double interval = MetaRules::Current().recon.bigRewardInterval;
  DateTime now = DateTime::UtcNow();
  DateTime due = AddSeconds(recon->ReconAddedBigRewardTime, interval);
  if (!(due > now)) due = AddSeconds(now, interval);
  // The big track has its own due time, credited time and id, so either track can tick or finish
  // without moving the other's timer.
  recon->ReconBigRewardEndTime = due;
  recon->BigReconSchedule = Schedule(due, &UserResource::AddBigReward);
}

void UserResource::ContinueToRecon(const DateTime& small_start, const DateTime& big_start) {
  ReconData* recon = Recon();
  if (!recon) return;
  // Needed because the ids are overwritten below without a look at whether a timer still runs;
  // that timer could then no longer be cancelled.
  CancelRecon();
  const ReconRules& rules = MetaRules::Current().recon;
  // A due time in the past is kept on purpose for TrackTick to catch up from. Whether a track
  // still runs is judged by its last credited time, not by the start given here.
  recon->ReconSmallRewardEndTime = AddSeconds(small_start, rules.smallRewardInterval);
  recon->ReconBigRewardEndTime = AddSeconds(big_start, rules.bigRewardInterval);
  if (!IsSmallReconComplete()) {
    recon->SmallReconSchedule = Schedule(recon->ReconSmallRewardEndTime, &UserResource::AddSmallReward);
  }
  if (!IsBigReconComplete()) {
    recon->BigReconSchedule = Schedule(recon->ReconBigRewardEndTime, &UserResource::AddBigReward);
  }
}

void UserResource::CancelSmallRecon() {
  if (ReconData* recon = Recon()) CancelSchedule(recon->SmallReconSchedule);
}

void UserResource::CancelBigRecon() {
  if (ReconData* recon = Recon()) CancelSchedule(recon->BigReconSchedule);
}

void UserResource::CancelRecon() {
  CancelSmallRecon();
  CancelBigRecon();
}

namespace {

// One track's tick: every whole interval since it was due, up to the window's end.
template <typename Track>
void TrackTick(DateTime ReconData::* end_time, DateTime ReconData::* added_time, double interval, Track add) {
  ReconData* recon = UserResource::Recon();
  if (!recon) return;
  // Time after the window's end earns nothing, however late the callback runs.
  DateTime t = Earlier(DateTime::UtcNow(), recon->ReconEndTime);
  double span = SecondsBetween(recon->*end_time, t);
  // The due moment is still ahead or lies beyond the window's end: nothing is credited and the
  // last credited time stays.
  if (span < 0) return;
  int ticks = 1;
  if (span > 0 && interval > 0) {
    // Due at 10:00 with an interval of 600 seconds and run at 10:25, the span is 1500 seconds: two
    // whole intervals plus the one that was due make three ticks.
    ticks = static_cast<int>(std::floor(static_cast<float>(span) / static_cast<float>(interval))) + 1;
  }
  // The credited time is that of the last whole tick, not now, so a started interval is not lost.
  // In the same example it becomes 10:20, and the next tick is due at 10:30 instead of 10:35.
  recon->*added_time = Earlier(AddSeconds(recon->*end_time, interval * (ticks - 1)), recon->ReconEndTime);
  add(*recon, ticks);
}

}  // namespace

void UserResource::AddSmallReward() {
  if (ReconData* recon = Recon()) recon->SmallReconSchedule.clear();  // it has run; no save may keep its id
  TrackTick(&ReconData::ReconSmallRewardEndTime, &ReconData::ReconAddedSmallRewardTime,
            MetaRules::Current().recon.smallRewardInterval,
            [](ReconData& recon, int ticks) { recon.AddSmallReward(ticks, true); });
  CancelSmallRecon();
  // Has to follow TrackTick: the new credited time gives the next due time and tells whether the
  // window has room for another tick.
  StartSmallRecon();
  OnReconRewardChange().Invoke();
}

void UserResource::AddBigReward() {
  if (ReconData* recon = Recon()) recon->BigReconSchedule.clear();
  TrackTick(&ReconData::ReconBigRewardEndTime, &ReconData::ReconAddedBigRewardTime,
            MetaRules::Current().recon.bigRewardInterval,
            [](ReconData& recon, int ticks) { recon.AddBigReward(ticks, true); });
  CancelBigRecon();
  StartBigRecon();
  // Listeners are called even when the tick credited nothing, and after the restart, so they see
  // the new due time.
  OnReconRewardChange().Invoke();
}

GameResourceList UserResource::ClaimRecon() {
  ReconData* recon = Recon();
  if (!recon) return {};
  GameResourceList stash = recon->GameResources;
  // The stash is granted before Refresh touches the record. The answer can differ from the stash,
  // since random items come back as what they drew and items that could not be granted are left
  // out.
  GameResourceList granted = AddGameResource(stash);
  CancelSmallRecon();
  CancelBigRecon();
  // Both ids are empty by now, so StartRecon can set new due times from the refreshed record.
  recon->Refresh();
  StartRecon();
  OnReconRewardChange().Invoke();
  return granted;
}

GameResourceList UserResource::QuickRecon() {
  ReconData* recon = Recon();
  if (!recon) return {};
  // The rewards are granted at once and do not pass through the stash here; the timers of the
  // running recon are left alone.
  return AddGameResource(recon->QuickRecon());
}

void UserResource::RefreshQuickReconDaily() {
  ReconData* recon = Recon();
  if (!recon) return;
  const ReconRules& rules = MetaRules::Current().recon;
  // The allowances come from the rules in force at the time of the call, and the record itself
  // decides whether a reset is due.
  recon->TryResetDaily(rules.reconByAdsPerDay, rules.reconByEnergyPerDay);
}

}  // namespace emberwall
