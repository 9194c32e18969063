/*
 * Finds the map picture a flat sub-chapter number stands on, and checks the pictures' ranges
 * against the map entries. The rule asks through GetVersionByChapterId itself, so an entry passes
 * exactly when that lookup finds a row for it.
 */
#include "config/map_version_global_data_config.h"

#include "config/global_data_config_reader.h"
#include "config/map_global_data_config.h"

namespace emberwall {

EMBER_TABLE(MapVersionConfig, MapVersionGlobalDataConfig, "MapVersionGlobalDataConfig", AtStart, 45)

const MapVersionData* MapVersionGlobalDataConfig::GetVersionByChapterId(int chapterId) const {
  for (const MapVersionData& row : mapVersions) {
    if (row.Contains(chapterId)) return &row;
  }
  return nullptr;
}

// Every map entry stands on a map picture; an entry on none would leave the map without a place to show.
TABLE_RULE(EveryMapEntryHasAVersion) {
  const auto* versions = tables.Get<MapVersionGlobalDataConfig>("MapVersionGlobalDataConfig");
  const auto* map = tables.Get<MapGlobalDataConfig>("MapGlobalDataConfig");
  if (!versions || !map) return;
  for (std::size_t i = 0; i < map->mapDataConfigs.size(); ++i) {
    const int id = map->mapDataConfigs[i].ChapterId;
    // Only a gap is reported: ranges that overlap pass, and the earlier row in the list wins.
    if (!versions->GetVersionByChapterId(id)) {
      report.Problem("MapVersionGlobalDataConfig.json", "mapVersions",
                     "expected a row whose startMapId..endMapId holds map entry " + std::to_string(id));
    }
  }
  for (std::size_t i = 0; i < map->mapDataConfigs.size(); ++i) {
    // Goes by place in the list, not by ChapterId; the first entry's flag is not checked either
    // way.
    if (i > 0 && map->mapDataConfigs[i].DefaultUnlock) {
      report.Problem("MapGlobalDataConfig.json", "mapDataConfigs[" + std::to_string(i) + "].DefaultUnlock",
                     "expected false: only the first entry starts open");
    }
  }
}

}  // namespace emberwall
