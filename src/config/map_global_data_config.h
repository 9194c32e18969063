// The chapter map's starting state: one entry per sub-chapter, numbered flat as (chapter - 1) x 3 + sub,
// with whether it starts unlocked and done.
#pragma once

#include <vector>

#include "config/global_data_config.h"

namespace emberwall {

struct MapDataConfig {
  int ChapterId = 0;
  bool DefaultUnlock = false;
  bool DefaultDone = false;
  DESCRIBE(MapDataConfig, void, ChapterId, DefaultUnlock, DefaultDone)
};

class MapGlobalDataConfig final : public GlobalDataConfig {
 public:
  std::string_view SheetLoadName() const override { return "MapGlobalDataConfig"; }
  const std::vector<MapDataConfig>& MapDataConfigs() const { return mapDataConfigs; }
  const MapDataConfig* GetMapConfig(int chapter_id) const;

  std::vector<MapDataConfig> mapDataConfigs;

  DESCRIBE(MapGlobalDataConfig, void, mapDataConfigs)
};

}  // namespace emberwall
