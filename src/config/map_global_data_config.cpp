/*
 * Loads the chapter map's rows and holds them to the campaign table. Lookup scans for the
 * ChapterId, while the rule ties each id to its place in the list, so in a table that passes, the
 * ids are unique and run from 1 without gaps.
 */
#include "config/map_global_data_config.h"

#include "config/campaign_chapter_global_data_config.h"
#include "config/global_data_config_reader.h"

namespace emberwall {

EMBER_TABLE(MapConfig, MapGlobalDataConfig, "MapGlobalDataConfig", AtStart, 43)

const MapDataConfig* MapGlobalDataConfig::GetMapConfig(int chapter_id) const {
  for (const auto& row : mapDataConfigs) {
    if (row.ChapterId == chapter_id) return &row;
  }
  return nullptr;
}

// One map entry per campaign sub-chapter from chapter 1 on, numbered flat in order.
TABLE_RULE(MapMirrorsTheCampaign) {
  const auto* map = tables.Get<MapGlobalDataConfig>("MapGlobalDataConfig");
  const auto* campaign = tables.Get<CampaignChapterGlobalDataConfig>("CampaignChapterGlobalDataConfig");
  if (!map || !campaign) return;
  std::size_t expected = 0;
  for (const auto& chapter : campaign->campaignChapterDataConfigs) {
    // Chapters with an id below 1 have no map entries, so their sub-chapters stay out of the
    // count.
    if (chapter.id >= 1) expected += chapter.subCampaignChapterDataConfigs.size();
  }
  const char* file = "MapGlobalDataConfig.json";
  if (map->mapDataConfigs.size() != expected) {
    report.Problem(file, "mapDataConfigs",
                   "expected " + std::to_string(expected) + " entries, one per sub-chapter");
  }
  // Two chapters of three sub-chapters need six entries; chapter 2's second is (2 - 1) x 3 + 2 =
  // 5, at index 4.
  for (std::size_t i = 0; i < map->mapDataConfigs.size(); ++i) {
    if (map->mapDataConfigs[i].ChapterId != static_cast<int>(i) + 1) {
      report.Problem(file, "mapDataConfigs[" + std::to_string(i) + "].ChapterId",
                     "expected " + std::to_string(i + 1) + ": (chapter - 1) x 3 + sub-chapter");
    }
  }
}

}  // namespace emberwall
