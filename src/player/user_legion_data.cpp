/*
 * Keeps the hero collection as a flat list of shared records, where a record may be an owned hero
 * or just a bank of pieces; isUnlocked tells the two apart. Lookups by id go through
 * GetLegionSaveDataByIdNoFallback, and tier queries through Filter. A locked record becomes owned
 * in UnlockExistingHero, whether the caller came through UnlockHero or paid with pieces. Wallet
 * checks, saves, achievements and analytics all go through the current SectionHost, so one must be
 * in place before an upgrade or an unlock.
 */
#include "player/user_legion_data.h"

#include <algorithm>

#include "config/hero_basic_stat_global_data_config.h"
#include "config/hero_upgrade_cost_global_data_config.h"
#include "foundation/extension_random.h"
#include "foundation/game_events.h"
#include "foundation/random_draw.h"
#include "player/section_host.h"

namespace emberwall {
namespace {

// The result is a new list holding the same shared records: reordering or erasing in it leaves the
// collection alone, but changing a record changes the player's hero. Null entries are dropped, so
// callers may dereference what they get.
template <typename Keep>
LegionSaveDataList Filter(const LegionSaveDataList& list, Keep&& keep) {
  LegionSaveDataList found;
  for (const auto& record : list) {
    if (record && keep(*record)) found.push_back(record);
  }
  return found;
}

// Guards against two records with one id; the first position wins.
void AppendOnce(std::vector<std::string>& ids, const std::string& id) {
  if (std::find(ids.begin(), ids.end(), id) == ids.end()) ids.push_back(id);
}

}  // namespace

void UserLegionData::Initialize(const std::vector<std::string>& starting_hero_ids,
                                const std::string& favorite_mythic_id,
                                const HeroBasicStatGlobalDataConfig& heroes) {
  if (starting_hero_ids.empty()) return;
  // Replaces whatever was collected before, piece banks included, so this belongs to setting up a
  // collection and not to adding heroes to one.
  legionDataList.clear();
  for (const std::string& id : starting_hero_ids) {
    legionDataList.push_back(
        std::make_shared<LegionSaveData>(id, heroes.GetHeroTierById(id), 1, 0, true, false));
  }
  favoriteMythicHeroId = favorite_mythic_id;
}

bool UserLegionData::Normalize() {
  return std::erase_if(legionDataList, [](const auto& record) { return !record; }) > 0;
}

LegionSaveDataList UserLegionData::GetListLegionSaveDataByTier(HeroTier tier) const {
  return Filter(legionDataList, [tier](const LegionSaveData& r) { return r.tier == tier; });
}

LegionSaveDataList UserLegionData::GetLegionSaveDataListExceptTier(HeroTier tier) const {
  return Filter(legionDataList, [tier](const LegionSaveData& r) { return r.tier != tier; });
}

LegionSaveDataList UserLegionData::GetListLegionHasPieces() const {
  return Filter(legionDataList, [](const LegionSaveData& r) { return r.pieces > 0; });
}

// A non-null result does not mean the hero is owned, since AddHeroPieces also stores locked
// records; test isUnlocked for that.
LegionSaveDataPtr UserLegionData::GetLegionSaveDataByIdNoFallback(const std::string& id) const {
  for (const auto& record : legionDataList) {
    if (record && record->id == id) return record;
  }
  return nullptr;
}

LegionSaveDataPtr UserLegionData::GetLegionSaveDataById(const std::string& id,
                                                        const HeroBasicStatGlobalDataConfig& heroes) const {
  if (auto record = GetLegionSaveDataByIdNoFallback(id)) return record;
  return GetDefaultData(id, heroes);
}

// Builds a new record on each call. Changes made to it are lost, which is why the methods that
// modify a hero look up with GetLegionSaveDataByIdNoFallback instead.
LegionSaveDataPtr UserLegionData::GetDefaultData(const std::string& id,
                                                 const HeroBasicStatGlobalDataConfig& heroes) {
  const HeroBasicStatDataConfig* row = heroes.GetBasicStatById(id);
  return row ? std::make_shared<LegionSaveData>(*row) : nullptr;
}

// The cost table serves here just for the tier's cap; nothing is charged, so the caller handles
// payment. With a cap of 10, a hero at level 9 goes to 10 and is saved, and a further call returns
// without saving.
void UserLegionData::UpgradeLevelHero(const std::string& id, const HeroUpgradeCostGlobalDataConfig& costs) {
  auto record = GetLegionSaveDataByIdNoFallback(id);
  if (!record || record->level == costs.GetHeroMaxLevel(record->tier)) return;
  record->level += 1;
  SectionHost::Current().SaveUserData("UpgradeLevelHero");
}

void UserLegionData::UpgradeStarHero(const std::string& id, const HeroUpgradeCostGlobalDataConfig& costs) {
  auto record = GetLegionSaveDataByIdNoFallback(id);
  if (!record || record->star == costs.GetHeroMaxStar(record->tier)) return;
  record->star += 1;
  SectionHost::Current().SaveUserData("UpgradeStarHero");
}

std::vector<std::string> UserLegionData::GetOwnedMythicHeroIds() const {
  std::vector<std::string> ids;
  for (const auto& record : legionDataList) {
    if (record && record->isUnlocked && record->tier == HeroTier::Mythic) AppendOnce(ids, record->id);
  }
  return ids;
}

std::vector<std::string> UserLegionData::GetOwnedHeroByTier(HeroTier tier) const {
  std::vector<std::string> ids;
  for (const auto& record : legionDataList) {
    if (record && record->tier == tier) AppendOnce(ids, record->id);
  }
  return ids;
}

// Covers the achievement and the analytics event. HeroUnlockedSignal is fired separately by the
// unlock methods, after their save.
void UserLegionData::AnnounceMythic(const std::string& id) {
  SectionHost& host = SectionHost::Current();
  host.NotifyAchievement(EAchievementTarget::CollectMythic, 1, true);
  host.SendEvent("hero_unlock", {{"hero_id", id}});
}

// An id without a config row is ignored. A hero with a record, such as a piece bank, is unlocked
// in place so that its banked pieces stay with it and no second record appears.
void UserLegionData::UnlockHero(const std::string& id, const HeroBasicStatGlobalDataConfig& heroes) {
  const HeroBasicStatDataConfig* row = heroes.GetBasicStatById(id);
  if (!row) return;
  HeroTier tier = heroes.GetHeroTierById(id);
  if (auto existing = GetLegionSaveDataByIdNoFallback(id)) {
    UnlockExistingHero(existing);
    return;
  }
  if (tier == HeroTier::Mythic) AnnounceMythic(id);
  legionDataList.push_back(std::make_shared<LegionSaveData>(*row));
  SectionHost::Current().SaveUserData("UnlockHero");
  // Fired last, when the record is already in the list and the save was requested, so a listener
  // that asks HasUnlockHero gets true.
  if (tier == HeroTier::Mythic) GameEvents::Fire(HeroUnlockedSignal(id));
}

void UserLegionData::UnlockExistingHero(const LegionSaveDataPtr& record) {
  // An owned hero stops here, which keeps a repeated unlock from counting the achievement or
  // raising the signal twice.
  if (!record || record->isUnlocked) return;
  record->Unlock();
  SectionHost::Current().SaveUserData("UnlockExistingHero");
  if (record->tier != HeroTier::Mythic) return;
  // Copied so that the id stays valid through the calls below, whatever their listeners do to the
  // record.
  std::string id = record->id;
  AnnounceMythic(id);
  GameEvents::Fire(HeroUnlockedSignal(id));
}

bool UserLegionData::HasUnlockHero(const std::string& hero_id) const {
  return std::any_of(legionDataList.begin(), legionDataList.end(),
                     [&](const auto& r) { return r && r->id == hero_id && r->isUnlocked; });
}

bool UserLegionData::CanUnlockHeroWithPieces(const std::string& id,
                                             const HeroUpgradeCostGlobalDataConfig& costs) const {
  // Ownership is tested first, so the wallet is not asked about a hero the player already has.
  return !HasUnlockHero(id) && SectionHost::Current().IsEnoughResource(costs.GetHeroUnlockResourceById(id));
}

bool UserLegionData::TryUnlockHeroWithPieces(const std::string& id,
                                             const HeroUpgradeCostGlobalDataConfig& costs) {
  if (!CanUnlockHeroWithPieces(id, costs)) return false;
  // Payment comes before the unlock: if the wallet refuses, the hero stays locked and nothing else
  // has changed.
  if (!SectionHost::Current().TryConsume(costs.GetHeroUnlockResourceById(id))) return false;
  auto record = GetLegionSaveDataByIdNoFallback(id);
  if (!record) return false;
  UnlockExistingHero(record);
  return true;
}

GameResourcePtr UserLegionData::AddHeroPieces(const std::string& hero_id, const BigNumber& amount,
                                              const HeroBasicStatGlobalDataConfig& heroes) {
  auto record = GetLegionSaveDataByIdNoFallback(hero_id);
  // This runs before the amount is looked at, so even an amount of 0 leaves a record for the hero,
  // locked and not marked new.
  if (!record) {
    record = std::make_shared<LegionSaveData>(hero_id, heroes.GetHeroTierById(hero_id), 1, 0, false, false);
    legionDataList.push_back(record);
  }
  if (amount == BigNumber(0)) return nullptr;
  record->AddPiece(amount.ToInt());
  return std::make_shared<GameResourceHeroPiece>(hero_id, amount);
}

GameResourcePtr UserLegionData::AddRandomHeroPieces(HeroTier tier, const BigNumber& amount,
                                                    const HeroBasicStatGlobalDataConfig& heroes) {
  LegionSaveDataList candidates = GetListLegionSaveDataByTier(tier);
  if (candidates.empty()) return nullptr;
  // The index relies on RandomInt leaving out its upper bound: with 3 candidates, RandomInt(0, 3)
  // must give 0, 1 or 2. The empty case has to return before this draw.
  std::string id =
      candidates[static_cast<std::size_t>(RandomInt(0, static_cast<int>(candidates.size())))]->id;
  return AddHeroPieces(id, amount, heroes);
}

void UserLegionData::SetViewedHero(const std::string& hero_id) {
  if (auto record = GetLegionSaveDataByIdNoFallback(hero_id)) record->isNew = false;
}

bool UserLegionData::HasAnyNewUnMythicHero() const {
  return std::any_of(legionDataList.begin(), legionDataList.end(),
                     [](const auto& r) { return r && r->isNew && r->tier != HeroTier::Mythic; });
}

bool UserLegionData::HasAnyNewMythicHero() const {
  return std::any_of(legionDataList.begin(), legionDataList.end(),
                     [](const auto& r) { return r && r->isNew && r->tier == HeroTier::Mythic; });
}

// True for a locked piece bank too; HasUnlockHero answers whether the hero is owned.
bool UserLegionData::HasAnyHero(const std::string& hero_id) const {
  return GetLegionSaveDataByIdNoFallback(hero_id) != nullptr;
}

bool UserLegionData::HasAnyHeroMythic(const std::string& hero_id) const {
  return std::any_of(legionDataList.begin(), legionDataList.end(), [&](const auto& r) {
    return r && r->id == hero_id && r->isUnlocked && r->tier == HeroTier::Mythic;
  });
}

// Takes heroes from the strongest group downwards, drawing at random inside a group. With A and B
// both at level 10 star 2, and C at level 8 star 3, a count of 1 gives A or B, a count of 3 gives
// A and B in random order and then C, and a count of 5 adds two random repeats from the three.
std::vector<std::string> UserLegionData::GetHighestLevelHeroIdsByTier(HeroTier tier, int count) const {
  std::vector<std::string> result;
  if (count <= 0) return result;
  LegionSaveDataList candidates =
      Filter(legionDataList, [tier](const LegionSaveData& r) { return r.isUnlocked && r.tier == tier; });
  // Level decides first and star just breaks ties, so level 10 star 0 ranks above level 9 star 5.
  std::stable_sort(candidates.begin(), candidates.end(), [](const auto& a, const auto& b) {
    return a->level != b->level ? a->level > b->level : a->star > b->star;
  });
  // The loop uses up candidates, so this copy remains as the pool for repeats.
  const LegionSaveDataList sorted = candidates;
  while (static_cast<int>(result.size()) < count) {
    if (candidates.empty()) {
      // Reached with an empty pool when no hero of the tier is owned; leaving here avoids drawing
      // from nothing and looping forever.
      if (sorted.empty()) break;
      while (static_cast<int>(result.size()) < count) result.push_back(PickRandom(sorted)->id);
      break;
    }
    // The front is the strongest hero left, because the erase below keeps the sorted order.
    int level = candidates.front()->level;
    int star = candidates.front()->star;
    std::vector<std::size_t> equals;
    for (std::size_t i = 0; i < candidates.size(); ++i) {
      if (candidates[i]->level == level && candidates[i]->star == star) equals.push_back(i);
    }
    std::size_t pick = equals[static_cast<std::size_t>(RandomInt(0, static_cast<int>(equals.size())))];
    result.push_back(candidates[pick]->id);
    candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(pick));
  }
  return result;
}

// Locked records are left out, so a hero known just by its pieces cannot be drawn.
std::vector<std::string> UserLegionData::GetRandomHeroIdsByTier(HeroTier tier, int count) const {
  std::vector<std::string> ids;
  for (const auto& record : legionDataList) {
    if (record && record->isUnlocked && record->tier == tier) ids.push_back(record->id);
  }
  return GetRandomElements(ids, count);
}

}  // namespace emberwall
