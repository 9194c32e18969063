/*
 * Runs the pass season on top of the save: queries resolve a table, fetch the section and derive
 * level, claim status and extra rewards from the stored experience, so none of these results is
 * cached. Most reads go through Data, which creates the section and brings the season up to date,
 * so even a const query can change the save; CurrentData is the path that leaves the season alone.
 * Claims check the status, mark the claim in the section, then pass the rewards to Grant, which
 * adds them and saves. Boss kills arrive by a game event between Awake and OnDestroy.
 */
#include "lobby/shop/battle_pass_manager.h"

#include <algorithm>

#include "config/battle_pass_data_config.h"
#include "config/global_data_config_loader.h"
#include "foundation/time_manager_utc.h"
#include "lobby/shop/battle_pass_tracks.h"
#include "player/user_battle_pass_data.h"
#include "player/user_data.h"
#include "player/user_data_manager.h"
#include "player/user_resource.h"

namespace emberwall {
namespace {

const std::vector<BattlePassLevelReward>& FreeRows(const BattlePassDataConfig& config) {
  return config.levelRewards;
}

void Upkeep(UserBattlePassData& data, const BattlePassDataConfig& config, int duration_days) {
  data.EnsureSeason(config.id, TimeManagerUTC::ToDayIndexUtc(), duration_days);
}

// Without a save manager this does nothing, and callers aren't told.
void Save(std::string_view reason) {
  if (UserDataManager* save = UserDataManager::Find()) save->SaveUserData(reason);
}

}  // namespace

// ---- The season

const BattlePassDataConfig* BattlePassManager::Config() {
  GlobalDataConfigLoader* tables = GlobalDataConfigLoader::Find();
  return tables ? tables->BattlePassConfig() : nullptr;
}

const BattlePassDataConfig* BattlePassManager::Resolve(const BattlePassDataConfig* config) const {
  return config ? config : Config();
}

bool BattlePassManager::IsValid(const BattlePassDataConfig* config) { return config && !config->id.empty(); }

// Unlike Data, this neither creates a missing section nor touches the season, so it suits checks
// that must not start one. Initialize runs at each read here and in Data.
UserBattlePassData* BattlePassManager::CurrentData() const {
  UserData* save = UserResource::Data();
  if (!save || !save->BattlePassData) return nullptr;
  save->BattlePassData->Initialize();
  return save->BattlePassData.get();
}

UserBattlePassData* BattlePassManager::Data(const BattlePassDataConfig* config) const {
  UserData* save = UserResource::Data();
  if (!save) return nullptr;
  // The section is created on first use and stays owned by the save; callers get a borrowed
  // pointer.
  if (!save->BattlePassData) save->BattlePassData = std::make_shared<UserBattlePassData>();
  UserBattlePassData& data = *save->BattlePassData;
  data.Initialize();
  config = Resolve(config);
  // Without a valid table the section is still returned, but its season is left as stored and may
  // be over.
  if (IsValid(config)) Upkeep(data, *config, config->durationDays);
  return &data;
}

bool BattlePassManager::IsSeasonActive(const UserBattlePassData* data) const {
  return data && data->IsActive(TimeManagerUTC::ToDayIndexUtc());
}

bool BattlePassManager::IsActive(const BattlePassDataConfig* config) const {
  config = Resolve(config);
  return IsValid(config) && IsSeasonActive(Data(config));
}

// Goes through CurrentData, where IsActive goes through Data and may start a season just by
// asking. The id comparison keeps a season stored for another table from counting as this one's.
bool BattlePassManager::HasActiveSeason(const BattlePassDataConfig* config) const {
  config = Resolve(config);
  if (!IsValid(config)) return false;
  const UserBattlePassData* data = CurrentData();
  return data && data->seasonId == config->id && IsSeasonActive(data);
}

// An empty track id means the free track, so callers can leave it out.
std::string BattlePassManager::GetValidTrackId(const std::string& track_id) {
  return track_id.empty() ? std::string(UserBattlePassData::FreeTrackId) : track_id;
}

std::vector<std::string> BattlePassManager::GetTrackIds(const BattlePassDataConfig* config) {
  std::vector<std::string> ids{std::string(UserBattlePassData::FreeTrackId)};
  if (!config) return ids;
  for (const BattlePassTrackReward& track : config->tracks) {
    // Paid tracks without an id are skipped, and so is an id already listed, including a paid
    // entry that carries the free track's id.
    if (track.id.empty() || std::find(ids.begin(), ids.end(), track.id) != ids.end()) continue;
    ids.push_back(track.id);
  }
  return ids;
}

bool BattlePassManager::IsTrackUnlocked(const std::string& track_id,
                                        const BattlePassDataConfig* config) const {
  config = Resolve(config);
  if (!IsValid(config)) return false;
  const UserBattlePassData* data = Data(config);
  return data && data->IsTrackUnlocked(GetValidTrackId(track_id));
}

bool BattlePassManager::CanPurchase(const BattlePassDataConfig* config) const { return IsActive(config); }

bool BattlePassManager::CanPurchaseTrack(const std::string& track_id,
                                         const BattlePassDataConfig* config) const {
  return IsActive(config) && !IsTrackUnlocked(track_id, config);
}

bool BattlePassManager::TryActivate(const BattlePassDataConfig* config) {
  config = Resolve(config);
  // The call to Data in this condition does the work: it starts or renews the season, and the save
  // below keeps the result.
  if (!IsValid(config) || !Data(config)) return false;
  Save("TryActivate");
  return true;
}

bool BattlePassManager::TryUnlockTrack(const std::string& track_id, int duration_days,
                                       const BattlePassDataConfig* config) {
  config = Resolve(config);
  if (!IsValid(config)) return false;
  UserBattlePassData* data = Data(config);
  if (!data) return false;
  // Data has already made the season current with the table's own days, so the package's days meet
  // an existing season. With 30 days in the table, a package value of 7 passes 7 and a value of 0
  // passes 30.
  Upkeep(*data, *config, duration_days != 0 ? duration_days : config->durationDays);
  if (!data->UnlockTrack(GetValidTrackId(track_id))) return false;
  Save("TryUnlockTrack");
  return true;
}

TimeSpan BattlePassManager::GetRemainingTime(const BattlePassDataConfig* config) const {
  config = Resolve(config);
  if (!IsValid(config)) return {};
  const UserBattlePassData* data = Data(config);
  // This test also covers a null section, so the dereference below needs no check of its own.
  if (!IsSeasonActive(data)) return {};
  return {data->GetRemainingTicks(TimeManagerUTC::UtcNow())};
}

// ---- Levels

int BattlePassManager::GetExp(const BattlePassDataConfig* config) const {
  config = Resolve(config);
  if (!IsValid(config)) return 0;
  const UserBattlePassData* data = Data(config);
  return data ? data->exp : 0;
}

int BattlePassManager::GetLevel(const BattlePassDataConfig* config) const {
  config = Resolve(config);
  return IsValid(config) ? config->GetLevelByExp(GetExp(config)) : 0;
}

int BattlePassManager::GetMaxLevel(const BattlePassDataConfig* config) {
  if (!config) return 0;
  // Starting from 0 makes a table without free rows answer 0, which GetExtraExp reads as having no
  // top level.
  int top = 0;
  for (const BattlePassLevelReward& row : FreeRows(*config)) top = std::max(top, row.level);
  return top;
}

int BattlePassManager::GetMaxLevelRequiredExp(const BattlePassDataConfig* config) {
  if (!config) return 0;
  const BattlePassLevelReward* top = nullptr;
  for (const BattlePassLevelReward& row : FreeRows(*config)) {
    // Rows may come in any order. Among rows sharing the top level the last one wins: with level 3
    // listed at 500 and again at 600 experience, the result is 600.
    if (!top || row.level >= top->level) top = &row;
  }
  return top ? top->requiredExp : 0;
}

ERewardStatus BattlePassManager::GetLevelStatus(const std::string& track_id,
                                                const BattlePassDataConfig* config, int level) const {
  // The table isn't resolved here, unlike in most queries, so a null one gives NotClaimable.
  // Callers pass a table they have already resolved.
  if (!IsValid(config) || level < 1) return ERewardStatus::NotClaimable;
  const UserBattlePassData* data = Data(config);
  if (!IsSeasonActive(data)) return ERewardStatus::NotClaimable;
  const std::string track = GetValidTrackId(track_id);
  // The lock is tested before the row, so a locked track reports Lock even for a level that pays
  // nothing.
  if (!data->IsTrackUnlocked(track)) return ERewardStatus::Lock;
  const BattlePassLevelReward* row = config->GetRewardByLevel(track, level);
  if (!row || row->rewards.empty()) return ERewardStatus::NotClaimable;
  auto record = data->GetTrack(track);
  if (record && record->HasClaimedLevel(level)) return ERewardStatus::Claimed;
  // Level is derived from experience at each call. If the experience gives level 3, unclaimed
  // levels 1 to 3 with rewards are Claimable and level 4 isn't yet.
  return config->GetLevelByExp(data->exp) >= level ? ERewardStatus::Claimable : ERewardStatus::NotClaimable;
}

bool BattlePassManager::CanClaim(const std::string& track_id, const BattlePassDataConfig* config) const {
  config = Resolve(config);
  if (!IsValid(config)) return false;
  const std::vector<BattlePassLevelReward>* rows = config->GetLevelRewards(GetValidTrackId(track_id));
  if (!rows) return false;
  // A locked track or a season that isn't running yields no Claimable row, so both end as false
  // without a separate test.
  return std::any_of(rows->begin(), rows->end(), [&](const BattlePassLevelReward& row) {
    return GetLevelStatus(track_id, config, row.level) == ERewardStatus::Claimable;
  });
}

bool BattlePassManager::CanClaimAnyReward(const BattlePassDataConfig* config) const {
  config = Resolve(config);
  if (!IsValid(config)) return false;
  if (GetExtraRewardClaimableCount(config) > 0) return true;
  for (const std::string& track : GetTrackIds(config)) {
    if (IsTrackUnlocked(track, config) && CanClaim(track, config)) return true;
  }
  return false;
}

// ---- Extra rewards

int BattlePassManager::GetExtraExp(const BattlePassDataConfig* config) const {
  if (!IsValid(config)) return 0;
  const int top = GetMaxLevel(config);
  // Experience counts as extra only once the top level is reached; before that the answer is 0.
  if (top <= 0 || GetLevel(config) < top) return 0;
  return std::max(0, GetExp(config) - GetMaxLevelRequiredExp(config));
}

int BattlePassManager::GetExtraRewardEarnedCount(const BattlePassDataConfig* config) const {
  config = Resolve(config);
  if (!IsValid(config)) return 0;
  const int cap = std::max(0, config->maxExtraRewardClaimCount);
  if (cap == 0) return 0;
  // With the top level at 1000 experience, 100 per extra reward and a cap of 5, a total of 1250
  // earns 250 / 100 = 2, and 1900 earns 9, cut to 5. The max with 1 prevents a division by zero.
  return std::min(cap, GetExtraExp(config) / std::max(1, config->extraRewardRequiredExp));
}

int BattlePassManager::GetExtraRewardClaimedCount(const BattlePassDataConfig* config) const {
  config = Resolve(config);
  if (!IsValid(config)) return 0;
  const UserBattlePassData* data = Data(config);
  const int cap = std::max(0, config->maxExtraRewardClaimCount);
  // The stored count is clamped to 0..cap, so if the table's cap drops to 5 after 7 claims, this
  // reports 5.
  return data ? std::min(std::max(0, data->extraRewardClaimedCount), cap) : 0;
}

int BattlePassManager::GetExtraRewardClaimableCount(const BattlePassDataConfig* config) const {
  config = Resolve(config);
  if (!IsValid(config) || config->extraRewards.empty()) return 0;
  return std::max(0, GetExtraRewardEarnedCount(config) - GetExtraRewardClaimedCount(config));
}

ERewardStatus BattlePassManager::GetExtraRewardStatus(const BattlePassDataConfig* config) const {
  config = Resolve(config);
  if (!IsValid(config) || config->extraRewards.empty()) return ERewardStatus::NotClaimable;
  if (GetExtraRewardClaimableCount(config) > 0) return ERewardStatus::Claimable;
  const int cap = std::max(0, config->maxExtraRewardClaimCount);
  // Nothing is waiting at this point: below the cap more can still be earned, at the cap all of
  // them have been taken.
  return GetExtraRewardEarnedCount(config) < cap ? ERewardStatus::NotClaimable : ERewardStatus::Claimed;
}

// ---- Claims: the claim is marked, then granted and saved in the same call.

bool BattlePassManager::Grant(GameResourceList rewards, std::string_view reason,
                              const OnClaimed& on_claimed) {
  GameResourceList granted = UserResource::AddGameResource(rewards);
  // Saving after the rewards are added puts the claim mark and the resources in the same save; the
  // callback runs only after that. The result is false when nothing was granted, though the mark
  // stays.
  Save(reason);
  if (on_claimed) on_claimed(granted);
  return !granted.empty();
}

bool BattlePassManager::TryClaim(const std::string& track_id, const BattlePassDataConfig* config,
                                 const OnClaimed& on_claimed) {
  config = Resolve(config);
  const std::string track = GetValidTrackId(track_id);
  // CanClaim is false for a null or invalid table, which is what makes the config dereferences
  // below valid.
  if (!CanClaim(track, config)) return false;
  UserBattlePassData* data = Data(config);
  auto record = data ? data->GetTrack(track) : nullptr;
  const std::vector<BattlePassLevelReward>* rows = config->GetLevelRewards(track);
  if (!record || !rows) return false;
  GameResourceList rewards;
  for (const BattlePassLevelReward& row : *rows) {
    if (row.rewards.empty() || GetLevelStatus(track, config, row.level) != ERewardStatus::Claimable) continue;
    // Rewards are collected only for a level whose mark was accepted, so a refused mark pays
    // nothing.
    if (!record->TryMarkClaimedLevel(row.level)) continue;
    rewards.insert(rewards.end(), row.rewards.begin(), row.rewards.end());
  }
  if (rewards.empty()) return false;
  return Grant(std::move(rewards), "TryClaim", on_claimed);
}

bool BattlePassManager::TryClaimLevel(const std::string& track_id, const BattlePassDataConfig* config,
                                      int level, const OnClaimed& on_claimed) {
  config = Resolve(config);
  const std::string track = GetValidTrackId(track_id);
  if (GetLevelStatus(track, config, level) != ERewardStatus::Claimable) return false;
  UserBattlePassData* data = Data(config);
  auto record = data ? data->GetTrack(track) : nullptr;
  const BattlePassLevelReward* row = config->GetRewardByLevel(track, level);
  // The mark comes last in this chain, so a missing record or an empty row fails before anything
  // is changed.
  if (!record || !row || row->rewards.empty() || !record->TryMarkClaimedLevel(level)) return false;
  return Grant(row->rewards, "TryClaimLevel", on_claimed);
}

bool BattlePassManager::TryClaimExtraReward(const BattlePassDataConfig* config, const OnClaimed& on_claimed,
                                            int claim_count) {
  config = Resolve(config);
  const int claimable = GetExtraRewardClaimableCount(config);
  if (claimable <= 0 || config->extraRewards.empty()) return false;
  UserBattlePassData* data = Data(config);
  if (!IsSeasonActive(data)) return false;
  // The request is raised to at least 1 and cut to what is claimable: with 3 claimable, a request
  // of 0 takes 1 and a request of 5 takes 3.
  const int n = std::min(claimable, std::max(1, claim_count));
  GameResourceList rewards;
  for (int i = 0; i < n; ++i)
    rewards.insert(rewards.end(), config->extraRewards.begin(), config->extraRewards.end());
  // The count goes up before the grant; if the section refuses it, the collected list is dropped
  // and nothing is paid.
  if (!data->TryAddExtraRewardClaimedCount(n)) return false;
  return Grant(std::move(rewards), "TryClaimExtraReward", on_claimed);
}

// ---- Experience

bool BattlePassManager::IsEligibleMode(EGamePlayMode mode) {
  return mode == EGamePlayMode::Campaign || mode == EGamePlayMode::BloodPath ||
         mode == EGamePlayMode::Crowmission;
}

void BattlePassManager::Awake() {
  // The handler captures this, so it must be removed before the manager goes away; OnDestroy does
  // that through the stored handle.
  bossesSlain_ = GameEvents::OnRunBossesSlain().Add(
      [this](const RunBossesSlainSignal& slain) { AddBossKillExp(slain.mode, slain.count); });
}

void BattlePassManager::OnDestroy() {
  if (bossesSlain_) GameEvents::OnRunBossesSlain().Remove(bossesSlain_);
  bossesSlain_ = nullptr;
}

bool BattlePassManager::AddBossKillExp(EGamePlayMode mode, int bosses, const BattlePassDataConfig* config) {
  config = Resolve(config);
  if (bosses <= 0 || !IsValid(config) || !IsEligibleMode(mode)) return false;
  // CurrentData is used so that finishing a run never starts a season; without an active one the
  // kills are dropped.
  UserBattlePassData* data = CurrentData();
  if (!IsSeasonActive(data)) return false;
  // The product is taken in 64 bits because 50,000 bosses at 50,000 each would overflow an int; it
  // is then capped at 1,000,000,000 before the cast.
  const long long gained = static_cast<long long>(bosses) * config->expPerBossKill;
  if (gained > 0) data->AddExp(static_cast<int>(std::min<long long>(gained, 1'000'000'000)));
  Save("AddBossKillExp");
  return true;
}

// ---- What packages ask

bool CanPurchaseBattlePassTrack(const std::string& track_id) {
  BattlePassManager* pass = BattlePassManager::Find();
  return pass && pass->CanPurchaseTrack(track_id);
}

bool TryUnlockBattlePassTrack(const std::string& track_id, int duration_days) {
  BattlePassManager* pass = BattlePassManager::Find();
  return pass && pass->TryUnlockTrack(track_id, duration_days);
}

}  // namespace emberwall
