// What growing a hero costs, per tier: the price of each level step and each star step, and the pieces that
// unlock a hero. The entry with level L is the price of the step from L to L + 1, so a tier's maximum is its
// last entry's level + 1. Stored prices hold plain HeroPiece and Essence items; BindHeroId makes them the
// pieces and essence of one hero.
#pragma once

#include <string>
#include <vector>

#include "config/game_resource.h"
#include "config/global_data_config.h"

namespace emberwall {

struct HeroUpgradeCostData {
  HeroUpgradeCostData() = default;
  HeroUpgradeCostData(int level_value, GameResourceList resource_list)
      : level(level_value), resources(std::move(resource_list)) {}
  int level = 0;
  GameResourceList resources;

  DESCRIBE(HeroUpgradeCostData, void, level, resources)
};

struct HeroUpgradeCostDataConfig {
  HeroTier tier = HeroTier::Common;
  std::vector<HeroUpgradeCostData> dataList;

  DESCRIBE(HeroUpgradeCostDataConfig, void, tier, dataList)
};

struct HeroUnlockPieceCostDataConfig {
  HeroTier tier = HeroTier::Common;
  BigNumber pieceAmount;  // pieces that unlock a hero of the tier

  DESCRIBE(HeroUnlockPieceCostDataConfig, void, tier, pieceAmount)
};

class HeroUpgradeCostGlobalDataConfig final : public GlobalDataConfig {
 public:
  std::string_view SheetLoadName() const override { return "HeroUpgradeCostGlobalDataConfig"; }

  const HeroUpgradeCostDataConfig* GetHeroLevelUpgradeCostDataConfigByTier(HeroTier tier) const;
  const HeroUpgradeCostDataConfig* GetHeroStarUpgradeCostDataConfigByTier(HeroTier tier) const;
  // The price of the next step from `level` (or `star`); the tier's row and the entry must exist. The
  // hero-id forms read the hero's tier (Common for an unknown id) and bind the items to the hero.
  const GameResourceList& GetHeroUpgradeResourcesByLevel(HeroTier tier, int level) const;
  GameResourceList GetHeroUpgradeResourcesByLevel(const std::string& hero_id, int level) const;
  const GameResourceList& GetHeroUpgradeResourcesByStar(HeroTier tier, int star) const;
  GameResourceList GetHeroUpgradeResourcesByStar(const std::string& hero_id, int star) const;
  // Every step below `level` summed, one item per stack key: what resetting a hero at `level` refunds.
  GameResourceList GetHeroLevelRefundResources(HeroTier tier, int level) const;
  GameResourceList GetHeroLevelRefundResources(const std::string& hero_id, int level) const;
  // The last entry's level + 1; the tier's row must exist with at least one entry.
  int GetHeroMaxLevel(HeroTier tier) const;
  int GetHeroMaxStar(HeroTier tier) const;
  bool IsHeroMaxLevel(const std::string& hero_id, int level) const;
  bool IsHeroMaxStar(const std::string& hero_id, int star) const;
  // New pieces of this hero that unlock it; null when its tier has no unlock row.
  GameResourcePtr GetHeroUnlockResourceById(const std::string& hero_id) const;

  // The items made specific to the hero, in a new list; `resources` itself when there is nothing to bind.
  static GameResourceList BindHeroId(const GameResourceList& resources, const std::string& hero_id);

  std::vector<HeroUpgradeCostDataConfig> heroLevelUpgradeCostDataConfigs;
  std::vector<HeroUpgradeCostDataConfig> heroStarUpgradeCostDataConfigs;
  std::vector<HeroUnlockPieceCostDataConfig> heroUnlockPieceCostDataConfigs;

  DESCRIBE(HeroUpgradeCostGlobalDataConfig, void, heroLevelUpgradeCostDataConfigs,
           heroStarUpgradeCostDataConfigs, heroUnlockPieceCostDataConfigs)
};

}  // namespace emberwall
