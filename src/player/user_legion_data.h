// The player's hero collection, the "legion": every hero record in the order it was made, owned heroes and
// piece banks alike, and the mythic hero marked as favourite, which weights the run's spin. Ids are unique
// in practice but nothing enforces it, so every lookup takes the first record of an id.
//
// Records are shared: the wallet, the screens and a run may keep one across calls while new records are
// appended. Operations change the section and leave the save to their caller, except the unlocks, which
// save, report a mythic hero to the achievements and analytics, and announce it.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "config/game_resource.h"
#include "engine/core/type_info.h"
#include "foundation/big_number.h"
#include "player/legion_save_data.h"

namespace emberwall {

class HeroBasicStatGlobalDataConfig;
class HeroUpgradeCostGlobalDataConfig;

using LegionSaveDataPtr = std::shared_ptr<LegionSaveData>;
using LegionSaveDataList = std::vector<LegionSaveDataPtr>;

class UserLegionData {
 public:
  // The starting collection: the given heroes owned at level 1, not new. An empty list changes nothing.
  void Initialize(const std::vector<std::string>& starting_hero_ids, const std::string& favorite_mythic_id,
                  const HeroBasicStatGlobalDataConfig& heroes);
  // Drops null records; true when it changed something.
  bool Normalize();

  LegionSaveDataList& GetLegionDataList() { return legionDataList; }
  void SetFavoriteMythic(std::string hero_id) { favoriteMythicHeroId = std::move(hero_id); }

  LegionSaveDataList GetListLegionSaveDataByTier(HeroTier tier) const;
  LegionSaveDataList GetLegionSaveDataListByTier(HeroTier tier) const {
    return GetListLegionSaveDataByTier(tier);
  }
  LegionSaveDataList GetLegionSaveDataListExceptTier(HeroTier tier) const;
  LegionSaveDataList GetListLegionHasPieces() const;
  LegionSaveDataPtr GetLegionSaveDataByIdNoFallback(const std::string& id) const;
  // The stored record, else an owned-looking default that is not stored (null for an id with no row): ask
  // HasUnlockHero whether the player owns the hero.
  LegionSaveDataPtr GetLegionSaveDataById(const std::string& id,
                                          const HeroBasicStatGlobalDataConfig& heroes) const;
  static LegionSaveDataPtr GetDefaultData(const std::string& id, const HeroBasicStatGlobalDataConfig& heroes);

  // One level or star up to the tier's maximum; saves when it changed.
  void UpgradeLevelHero(const std::string& id, const HeroUpgradeCostGlobalDataConfig& costs);
  void UpgradeStarHero(const std::string& id, const HeroUpgradeCostGlobalDataConfig& costs);

  std::vector<std::string> GetOwnedMythicHeroIds() const;
  std::vector<std::string> GetOwnedHeroByTier(HeroTier tier) const;

  void UnlockHero(const std::string& id, const HeroBasicStatGlobalDataConfig& heroes);
  void UnlockExistingHero(const LegionSaveDataPtr& record);
  bool HasUnlockHero(const std::string& hero_id) const;
  bool CanUnlockHeroWithPieces(const std::string& id, const HeroUpgradeCostGlobalDataConfig& costs) const;
  bool TryUnlockHeroWithPieces(const std::string& id, const HeroUpgradeCostGlobalDataConfig& costs);

  // Banks pieces on the hero's record, made unowned when missing; null for an amount of 0. Does not save.
  GameResourcePtr AddHeroPieces(const std::string& hero_id, const BigNumber& amount,
                                const HeroBasicStatGlobalDataConfig& heroes);
  // To one random record of the tier, owned or not; null when the collection has none.
  GameResourcePtr AddRandomHeroPieces(HeroTier tier, const BigNumber& amount,
                                      const HeroBasicStatGlobalDataConfig& heroes);

  void SetViewedHero(const std::string& hero_id);
  bool HasAnyNewUnMythicHero() const;
  bool HasAnyNewMythicHero() const;
  bool HasAnyHero(const std::string& hero_id) const;
  bool HasAnyHeroMythic(const std::string& hero_id) const;
  // The dungeon gates' team: the strongest owned heroes of the tier (ties drawn at random), then random
  // repeats of them until `count`; empty when none is owned.
  std::vector<std::string> GetHighestLevelHeroIdsByTier(HeroTier tier, int count) const;
  std::vector<std::string> GetRandomHeroIdsByTier(HeroTier tier, int count) const;

  LegionSaveDataList legionDataList;  // in order of creation
  std::string favoriteMythicHeroId;

  DESCRIBE(UserLegionData, void, legionDataList, favoriteMythicHeroId)

 private:
  void AnnounceMythic(const std::string& id);
};

}  // namespace emberwall
