/*
 * Answers the collection screens from the save and the config tables, fetching both anew on each
 * call and keeping no pointer between calls. The level and star questions share CanPayNext, and
 * the piece goal and its progress share FirstHeroPieceItem, so each pair follows one rule.
 */
#include "player/legion_queries.h"

#include <algorithm>

#include "config/global_data_config_loader.h"
#include "config/hero_basic_stat_global_data_config.h"
#include "config/hero_upgrade_cost_global_data_config.h"
#include "player/user_data.h"
#include "player/user_resource.h"

namespace emberwall {

UserLegionData* PlayerLegion() {
  UserData* data = UserResource::Data();
  return data ? data->LegionData.get() : nullptr;
}

const HeroBasicStatGlobalDataConfig* HeroTable() {
  GlobalDataConfigLoader* tables = GlobalDataConfigLoader::Find();
  return tables ? tables->HeroStatConfig() : nullptr;
}

const HeroUpgradeCostGlobalDataConfig* HeroUpgradeCosts() {
  GlobalDataConfigLoader* tables = GlobalDataConfigLoader::Find();
  return tables ? tables->HeroUpgradeCostConfig() : nullptr;
}

// Needs the table as well as the save, because the lookup falls back on the hero's table row.
LegionSaveDataPtr HeroRecord(const std::string& hero_id) {
  UserLegionData* legion = PlayerLegion();
  const HeroBasicStatGlobalDataConfig* heroes = HeroTable();
  return legion && heroes ? legion->GetLegionSaveDataById(hero_id, *heroes) : nullptr;
}

bool IsHeroOwned(const std::string& hero_id) {
  UserLegionData* legion = PlayerLegion();
  return legion && legion->HasUnlockHero(hero_id);
}

namespace {

// The tier chooses the cost row, and the hero's present level or star chooses the entry: the entry
// with level 3 prices the step from 3 to 4.
bool CanPayNext(const LegionSaveData& record, bool star) {
  const HeroUpgradeCostGlobalDataConfig* costs = HeroUpgradeCosts();
  if (!costs) return false;
  const HeroUpgradeCostDataConfig* row = star ? costs->GetHeroStarUpgradeCostDataConfigByTier(record.tier)
                                              : costs->GetHeroLevelUpgradeCostDataConfigByTier(record.tier);
  int value = star ? record.star : record.level;
  // The last entry prices the last step, so the maximum is one above it: with entries 1 to 9, a
  // hero at 9 can still go up and one at 10 cannot. This needs dataList to ascend by level. The
  // empty test must come before back().
  if (!row || row->dataList.empty() || value >= row->dataList.back().level + 1) return false;
  for (const HeroUpgradeCostData& entry : row->dataList) {
    // The row belongs to the tier, so its price is bound to this hero's id before the holdings are
    // checked.
    if (entry.level == value)
      return UserResource::IsEnoughResources(
          HeroUpgradeCostGlobalDataConfig::BindHeroId(entry.resources, record.id));
  }
  // A level the row has no entry for counts as not payable.
  return false;
}

}  // namespace

bool HasUpgradeLevel(const LegionSaveData& record) { return CanPayNext(record, false); }
bool HasUpgradeStar(const LegionSaveData& record) { return CanPayNext(record, true); }

GameResourcePtr FirstHeroPieceItem(const GameResourceList& cost) {
  for (const GameResourcePtr& item : cost) {
    if (item && item->GetResourceType() == EResourceType::HeroPiece) return item;
  }
  return nullptr;
}

// Ownership and the highest star are settled before the price is read. The result is also null
// when that price holds no hero-piece item.
GameResourcePtr NextStarPieces(const LegionSaveData& record) {
  const HeroUpgradeCostGlobalDataConfig* costs = HeroUpgradeCosts();
  if (!costs || !IsHeroOwned(record.id) || costs->IsHeroMaxStar(record.id, record.star)) return nullptr;
  return FirstHeroPieceItem(costs->GetHeroUpgradeResourcesByStar(record.id, record.star));
}

float PieceProgress(const LegionSaveData& record, const GameResourceList& cost) {
  GameResourcePtr pieces = FirstHeroPieceItem(cost);
  if (!pieces) return 0;
  double required = pieces->GetAmount().ToDouble();
  // Tested before the division: a price of nothing is already met. Otherwise 30 pieces of 40 give
  // 0.75, and 50 of 40 are held at 1.
  if (required <= 0) return 1;
  return std::clamp(static_cast<float>(record.pieces / required), 0.0f, 1.0f);
}

}  // namespace emberwall
