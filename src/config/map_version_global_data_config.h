// The chapter map's pictures: each version is one map with the range of flat sub-chapter numbers whose
// buttons stand on it. Two sub-chapters share a map when their rows carry the same version number.
#pragma once

#include <string>
#include <vector>

#include "config/global_data_config.h"

namespace emberwall {

struct MapVersionData {
  int version = 1;
  int startMapId = 1;
  int endMapId = 20;  // inclusive
  std::string spriteMap;

  int ChapterCount() const { return endMapId - startMapId + 1 > 0 ? endMapId - startMapId + 1 : 0; }
  bool Contains(int chapterId) const { return startMapId <= chapterId && chapterId <= endMapId; }

  DESCRIBE(MapVersionData, void, version, startMapId, endMapId, spriteMap)
};

class MapVersionGlobalDataConfig final : public GlobalDataConfig {
 public:
  std::string_view SheetLoadName() const override { return "MapVersionGlobalDataConfig"; }
  // The first row, in list order, whose range holds the sub-chapter; null when none does.
  const MapVersionData* GetVersionByChapterId(int chapterId) const;

  std::vector<MapVersionData> mapVersions;

  DESCRIBE(MapVersionGlobalDataConfig, void, mapVersions)
};

}  // namespace emberwall
