/*
 * Finds the row, sprite ids and localized texts that a resource type or hero tier is shown with,
 * and checks that the tier of each resource row has sprites. Sprites for a type take two steps:
 * the type's row gives a tier, and the tier's row gives frame and background. A miss at either
 * step travels back as null, which the public getters turn into an empty string.
 */
#include "config/resource_global_data_config.h"

#include "config/global_data_config_reader.h"
#include "config/table_checks.h"
#include "foundation/localization.h"

namespace emberwall {

EMBER_TABLE(ResourceInfoConfig, ResourceGlobalDataConfig, "ResourceGlobalDataConfig", AtStart, 23)

std::string ResourceInfoDataConfig::GetName() const {
  return ExtensionLocalization::GetEnumString(ExtensionLocalization::RESOURCE_TYPE_TABLE, type, "");
}
std::string ResourceInfoDataConfig::GetDescription() const {
  return ExtensionLocalization::GetEnumString(ExtensionLocalization::RESOURCE_DESCRIPTION_TABLE, type, "");
}

// Only an amount equal to 1 takes the singular table; 0 and 300 both take the plural one. The test
// uses the amount itself, not the text it is shown as.
std::string CountedResourceName(EResourceType type, const BigNumber& amount) {
  const std::string_view table = amount == BigNumber(1) ? std::string_view("ResourceTypeOne")
                                                        : ExtensionLocalization::RESOURCE_TYPE_TABLE;
  return amount.ToStringUI() + " " + ExtensionLocalization::GetEnumString(table, type, "");
}

// The result refers into this config, so it must not outlive the config or a change to its rows.
// For a type without a row, the default row keeps its own `type`, so GetName on it names that type
// and not the one asked for.
const ResourceInfoDataConfig& ResourceGlobalDataConfig::GetResourceInfoDataConfig(EResourceType type) const {
  for (const ResourceInfoDataConfig& row : resourceInfoDataConfigs) {
    if (row.type == type) return row;
  }
  return defaultResourceInfoDataConfig;
}

// The first row of the tier wins. The pointer goes into the vector, and null means the tier has no
// row.
const ResourceBackgroundDataConfig* ResourceGlobalDataConfig::BackgroundOf(HeroTier tier) const {
  for (const ResourceBackgroundDataConfig& row : resourceBackgroundSprites) {
    if (row.tier == tier) return &row;
  }
  return nullptr;
}

// Unlike GetResourceInfoDataConfig, this does not fall back to the default row: a type without its
// own row gives null. Only the first row of the type decides the tier.
const ResourceBackgroundDataConfig* ResourceGlobalDataConfig::BackgroundOf(EResourceType type) const {
  for (const ResourceInfoDataConfig& row : resourceInfoDataConfigs) {
    if (row.type == type) return BackgroundOf(row.tier);
  }
  return nullptr;
}

// The four sprite getters return copies, so a caller may keep the string after the table is gone.
std::string ResourceGlobalDataConfig::GetResourceBackgroundSprite(EResourceType type) const {
  const ResourceBackgroundDataConfig* row = BackgroundOf(type);
  return row ? row->background : std::string();
}
std::string ResourceGlobalDataConfig::GetResourceFrameSprite(EResourceType type) const {
  const ResourceBackgroundDataConfig* row = BackgroundOf(type);
  return row ? row->frame : std::string();
}
std::string ResourceGlobalDataConfig::GetResourceBackgroundSpriteByTier(HeroTier tier) const {
  const ResourceBackgroundDataConfig* row = BackgroundOf(tier);
  return row ? row->background : std::string();
}
std::string ResourceGlobalDataConfig::GetResourceFrameSpriteByTier(HeroTier tier) const {
  const ResourceBackgroundDataConfig* row = BackgroundOf(tier);
  return row ? row->frame : std::string();
}

// Every shown resource needs its own row, and every tier a row names needs its frame and background.
TABLE_RULE(ResourceRowsHaveBackgrounds) {
  const auto* resources = tables.Get<ResourceGlobalDataConfig>("ResourceGlobalDataConfig");
  if (!resources) return;
  const std::string file = "ResourceGlobalDataConfig.json";
  for (std::size_t i = 0; i < resources->resourceInfoDataConfigs.size(); ++i) {
    const ResourceInfoDataConfig& row = resources->resourceInfoDataConfigs[i];
    // Starts anew for each row, so two resources that share a tier without sprites are reported
    // separately, each at its own index.
    bool found = false;
    for (const ResourceBackgroundDataConfig& background : resources->resourceBackgroundSprites) {
      found = found || background.tier == row.tier;
    }
    if (!found) {
      report.Problem(
          file, Place("resourceInfoDataConfigs", i, "tier"),
          "expected a resourceBackgroundSprites row for tier " + std::string(ember::EnumName(row.tier)));
    }
  }
}

}  // namespace emberwall
