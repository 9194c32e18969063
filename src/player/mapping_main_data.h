// The chapter map: one record per chapter of the map table with whether it is open and done, and the chapter
// where the map's heroes stand. A table that gains chapters adds their records on the next Initialize and
// leaves the stored flags alone.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/core/type_info.h"

namespace emberwall {

class MapGlobalDataConfig;

struct MapData {
  MapData() = default;
  MapData(int chapter_id, bool unlocked, bool done)
      : chapterId(chapter_id), isUnlock(unlocked), isDone(done) {}

  int chapterId = 0;
  bool isUnlock = false;
  bool isDone = false;

  DESCRIBE(MapData, void, chapterId, isUnlock, isDone)
};

class MappingMainData {
 public:
  // Adds the table's missing chapters and indexes them; runs whenever the map needs the section.
  void Initialize(const MapGlobalDataConfig& map);
  void SyncMissingChapters(const MapGlobalDataConfig& map);
  void BuildLookup();
  void EnsureLookup() {
    if (!mapLookup_built_) BuildLookup();
  }
  void CreateDefaultData(const MapGlobalDataConfig& map);
  std::shared_ptr<MapData> TryGetMapData(int chapter_id);
  bool GetIsUnlock(int chapter_id);
  bool GetIsDone(int chapter_id);
  // Moves the heroes there and opens it, not done again even when it was.
  void SetCurrentChapter(int chapter_id);
  void UnlockChapter(int chapter_id);
  void CompleteChapter(int chapter_id);
  int Count() const { return static_cast<int>(mapDatas.size()); }
  // Drops null records and re-indexes; true when it dropped any.
  bool Normalize();

  int currentChapterId = 1;
  std::vector<std::shared_ptr<MapData>> mapDatas;

  DESCRIBE(MappingMainData, void, currentChapterId, mapDatas)

 private:
  std::map<int, std::shared_ptr<MapData>> mapLookup_;  // the last record of an id wins
  bool mapLookup_built_ = false;
};

}  // namespace emberwall
