/*
 * Finds the price of an artifact upgrade by tier and level, and checks the cost table against its
 * own rules and the artifact table. Each lookup builds on the one before: tier to ladder, level to
 * row, row to resource list, list to the amount of one resource. A failed step ends in null, an
 * empty list or zero, so callers need no check for the amounts. The maximum level is read from the
 * last row alone, which is why the rule at the end insists on ordered levels.
 */
#include "config/artifact_upgrade_cost_global_data_config.h"

#include "config/artifact_global_data_config.h"
#include "config/global_data_config_reader.h"
#include "config/table_checks.h"

namespace emberwall {

EMBER_TABLE(ArtifactUpgradeConfig, ArtifactUpgradeCostGlobalDataConfig, "ArtifactUpgradeCostGlobalDataConfig",
            AtStart, 3)

const ArtifactUpgradeCostDataConfig*
ArtifactUpgradeCostGlobalDataConfig::GetArtifactUpgradeCostDataConfigByTier(HeroTier tier) const {
  for (const ArtifactUpgradeCostDataConfig& block : dataConfigs) {
    if (block.tier == tier) return &block;
  }
  return nullptr;
}

const ArtifactUpgradeCostData* ArtifactUpgradeCostGlobalDataConfig::GetCostData(HeroTier tier,
                                                                                int level) const {
  const ArtifactUpgradeCostDataConfig* block = GetArtifactUpgradeCostDataConfigByTier(tier);
  if (!block) return nullptr;
  // Rows are matched by their level number, not by their position in the list.
  for (const ArtifactUpgradeCostData& row : block->dataList) {
    if (row.level == level) return &row;
  }
  return nullptr;
}

const GameResourceList& ArtifactUpgradeCostGlobalDataConfig::GetArtifactUpgradeResourcesByLevel(
    HeroTier tier, int level) const {
  // Static because the function returns a reference: a local list would be gone by the time the
  // caller reads it.
  static const GameResourceList kNone;
  const ArtifactUpgradeCostData* row = GetCostData(tier, level);
  return row ? row->resources : kNone;
}

namespace {

// Gives the first amount of the type and adds nothing up. Zero comes back both for an empty list
// and for a row that lacks this resource, so zero alone does not show that a level has a price.
BigNumber FirstOf(const GameResourceList& resources, EResourceType type) {
  for (const GameResourcePtr& resource : resources) {
    if (resource && resource->IsType(type)) return resource->GetAmount();
  }
  return BigNumber::ZERO();
}

}  // namespace

BigNumber ArtifactUpgradeCostGlobalDataConfig::GetArtifactPieceRequireNextLevel(HeroTier tier,
                                                                                int level) const {
  return FirstOf(GetArtifactUpgradeResourcesByLevel(tier, level), EResourceType::ArtifactPiece);
}

BigNumber ArtifactUpgradeCostGlobalDataConfig::GetGoldRequireNextLevel(HeroTier tier, int level) const {
  return FirstOf(GetArtifactUpgradeResourcesByLevel(tier, level), EResourceType::Gold);
}

int ArtifactUpgradeCostGlobalDataConfig::GetArtifactMaxLevel(HeroTier tier) const {
  const ArtifactUpgradeCostDataConfig* block = GetArtifactUpgradeCostDataConfigByTier(tier);
  // A tier without a ladder has maximum 0, so IsArtifactMaxLevel is true there from level 0 on.
  if (!block || block->dataList.empty()) return 0;
  return block->dataList.back().level;
}

// Each tier an artifact has gets one cost ladder, levels 1, 2, 3... with no gap, each naming a cost type
// once.
TABLE_RULE(ArtifactCostLadders) {
  const auto* costs = tables.Get<ArtifactUpgradeCostGlobalDataConfig>("ArtifactUpgradeCostGlobalDataConfig");
  if (!costs) return;
  const std::string file = "ArtifactUpgradeCostGlobalDataConfig.json";
  for (std::size_t b = 0; b < costs->dataConfigs.size(); ++b) {
    const ArtifactUpgradeCostDataConfig& block = costs->dataConfigs[b];
    // The lookup returns the first ladder of a tier, so another address means this one is a
    // repeat. If ladders 0 and 2 share a tier, ladder 2 finds ladder 0 and is reported.
    if (costs->GetArtifactUpgradeCostDataConfigByTier(block.tier) != &block) {
      report.Problem(file, Place("dataConfigs", b, "tier"), "expected one ladder per tier");
    }
    if (block.dataList.empty())
      report.Problem(file, Place("dataConfigs", b, "dataList"), "expected levels from 1");
    for (std::size_t i = 0; i < block.dataList.size(); ++i) {
      const ArtifactUpgradeCostData& row = block.dataList[i];
      std::string place = Place("dataConfigs", b) + "." + Place("dataList", i);
      // Tying the level to the index catches gaps, repeats and wrong order in one test: index 2
      // must hold level 3.
      if (row.level != static_cast<int>(i) + 1) {
        report.Problem(file, place + ".level",
                       "expected level " + std::to_string(i + 1) + ": ladders have no gap");
      }
      if (row.resources.empty()) report.Problem(file, place + ".resources", "expected a cost");
      for (std::size_t r = 0; r < row.resources.size(); ++r) {
        const GameResourcePtr& cost = row.resources[r];
        // Must come before the comparison below, which dereferences `cost`.
        if (!cost) {
          report.Problem(file, place + "." + Place("resources", r), "expected a cost, found null");
          continue;
        }
        // Looks only at earlier entries, so a pair is reported once, at the later one. A third
        // entry of the same type is reported twice, once for each earlier match.
        for (std::size_t e = 0; e < r; ++e) {
          if (row.resources[e] && row.resources[e]->IsType(cost->GetResourceType())) {
            report.Problem(file, place + "." + Place("resources", r), "expected each cost type once");
          }
        }
      }
    }
  }
  const auto* artifacts = tables.Get<ArtifactGlobalDataConfig>("ArtifactGlobalDataConfig");
  if (!artifacts) return;
  // Reports at the artifact's row, so three artifacts of a tier without a ladder give three
  // problems.
  for (std::size_t i = 0; i < artifacts->dataConfigs.size(); ++i) {
    HeroTier tier = artifacts->dataConfigs[i].tier;
    if (!costs->GetArtifactUpgradeCostDataConfigByTier(tier)) {
      report.Problem("ArtifactGlobalDataConfig.json", Place("dataConfigs", i, "tier"),
                     "expected an upgrade ladder for tier " + std::string(ember::EnumName(tier)) +
                         " in ArtifactUpgradeCostGlobalDataConfig.json");
    }
  }
}

}  // namespace emberwall
