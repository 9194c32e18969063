/*
 * Keeps the chapter records and an id index that points at the same MapData objects, so a flag
 * changed through TryGetMapData is changed in mapDatas too. Whatever adds or removes records has
 * to be followed by BuildLookup; the lookups themselves only build the index if it was never
 * built.
 */
#include "player/mapping_main_data.h"

#include <algorithm>

#include "config/map_global_data_config.h"
#include "engine/core/error.h"

namespace emberwall {

void MappingMainData::Initialize(const MapGlobalDataConfig& map) {
  // Syncing comes first so that the chapters it appends are in the index built next.
  SyncMissingChapters(map);
  BuildLookup();
  if (currentChapterId < 1) currentChapterId = 1;
}

void MappingMainData::SyncMissingChapters(const MapGlobalDataConfig& map) {
  int added = 0;
  for (const MapDataConfig& row : map.mapDataConfigs) {
    // Searches the records themselves, not the index, which may not have been built yet at this
    // point.
    bool known = std::any_of(mapDatas.begin(), mapDatas.end(), [&](const auto& record) {
      return record && record->chapterId == row.ChapterId;
    });
    if (known) continue;
    mapDatas.push_back(std::make_shared<MapData>(row.ChapterId, row.DefaultUnlock, row.DefaultDone));
    ++added;
  }
  if (added > 0) ember::LogInfo("Mapping Sync Missing Chapters -> " + std::to_string(Count()));
}

void MappingMainData::BuildLookup() {
  mapLookup_.clear();
  for (const auto& record : mapDatas) {
    if (record) mapLookup_[record->chapterId] = record;
  }
  mapLookup_built_ = true;
}

// Throws away all stored progress: every record is made anew from the table's default flags.
void MappingMainData::CreateDefaultData(const MapGlobalDataConfig& map) {
  currentChapterId = 1;
  mapDatas.clear();
  for (const MapDataConfig& row : map.mapDataConfigs) {
    mapDatas.push_back(std::make_shared<MapData>(row.ChapterId, row.DefaultUnlock, row.DefaultDone));
  }
  BuildLookup();
}

bool MappingMainData::Normalize() {
  bool changed = std::erase_if(mapDatas, [](const auto& record) { return !record; }) > 0;
  // The index is rebuilt even when nothing was dropped, since it is not among the described
  // fields.
  BuildLookup();
  return changed;
}

std::shared_ptr<MapData> MappingMainData::TryGetMapData(int chapter_id) {
  EnsureLookup();
  auto found = mapLookup_.find(chapter_id);
  return found == mapLookup_.end() ? nullptr : found->second;
}

bool MappingMainData::GetIsUnlock(int chapter_id) {
  auto record = TryGetMapData(chapter_id);
  return record && record->isUnlock;
}

bool MappingMainData::GetIsDone(int chapter_id) {
  auto record = TryGetMapData(chapter_id);
  return record && record->isDone;
}

void MappingMainData::SetCurrentChapter(int chapter_id) {
  auto record = TryGetMapData(chapter_id);
  // An unknown chapter changes nothing, so currentChapterId is not moved to a chapter without a
  // record.
  if (!record) return;
  currentChapterId = chapter_id;
  record->isUnlock = true;
  record->isDone = false;
}

void MappingMainData::UnlockChapter(int chapter_id) {
  if (auto record = TryGetMapData(chapter_id)) record->isUnlock = true;
}

// Sets only the done flag; opening another chapter or moving the heroes there takes separate
// calls.
void MappingMainData::CompleteChapter(int chapter_id) {
  if (auto record = TryGetMapData(chapter_id)) record->isDone = true;
}

}  // namespace emberwall
