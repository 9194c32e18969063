// What raising an artifact a level costs, by tier: the row of level L is the price of going from L to L + 1,
// normally artifact pieces and gold. An artifact of a tier is at its maximum at the last row's level.
#pragma once

#include <string_view>
#include <vector>

#include "config/game_resource.h"
#include "config/global_data_config.h"
#include "config/shared_enums.h"
#include "engine/core/type_info.h"

namespace emberwall {

struct ArtifactUpgradeCostData {
  ArtifactUpgradeCostData() = default;
  ArtifactUpgradeCostData(int level_value, GameResourceList cost)
      : level(level_value), resources(std::move(cost)) {}

  int level = 0;
  GameResourceList resources;

  DESCRIBE(ArtifactUpgradeCostData, void, level, resources)
};

struct ArtifactUpgradeCostDataConfig {
  HeroTier tier = HeroTier::Common;
  std::vector<ArtifactUpgradeCostData> dataList;  // ascending levels from 1

  DESCRIBE(ArtifactUpgradeCostDataConfig, void, tier, dataList)
};

class ArtifactUpgradeCostGlobalDataConfig final : public GlobalDataConfig {
 public:
  std::vector<ArtifactUpgradeCostDataConfig> dataConfigs;

  std::string_view SheetLoadName() const override { return "ArtifactUpgradeCostGlobalDataConfig"; }

  const std::vector<ArtifactUpgradeCostDataConfig>& DataConfigs() const { return dataConfigs; }
  const ArtifactUpgradeCostDataConfig* GetArtifactUpgradeCostDataConfigByTier(HeroTier tier) const;
  const ArtifactUpgradeCostData* GetCostData(HeroTier tier, int level) const;
  // The row's own list; empty for a level without a row.
  const GameResourceList& GetArtifactUpgradeResourcesByLevel(HeroTier tier, int level) const;
  BigNumber GetArtifactPieceRequireNextLevel(HeroTier tier, int level) const;
  BigNumber GetGoldRequireNextLevel(HeroTier tier, int level) const;
  // The last row's level, with no + 1; 0 without rows.
  int GetArtifactMaxLevel(HeroTier tier) const;
  bool IsArtifactMaxLevel(HeroTier tier, int level) const { return level >= GetArtifactMaxLevel(tier); }

  DESCRIBE(ArtifactUpgradeCostGlobalDataConfig, void, dataConfigs)
};

}  // namespace emberwall
