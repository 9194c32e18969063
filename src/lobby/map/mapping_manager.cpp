/*
 * Keeps a scene's chapter buttons in step with the unlocked and done flags in the player's save.
 * The queries and changes all fetch the section afresh through Section and look the chapter up in
 * it. A change edits the entry in place and then goes through Save, which writes the user data and
 * redraws the buttons. Start does the first redraw, after Awake has made sure of the section.
 */
#include "lobby/map/mapping_manager.h"

#include <fmt/format.h>

#include "config/global_data_config_loader.h"
#include "engine/core/error.h"
#include "lobby/map/path_data.h"
#include "lobby/map/ui_map_chapter.h"
#include "player/mapping_main_data.h"
#include "player/user_data.h"
#include "player/user_data_manager.h"

namespace emberwall {

// The true marks the road as optional, which is why it is registered here and not in the DESCRIBE
// list.
void MappingManager::DescribeMore(ember::TypeInfo& info) {
  info.fields.push_back(ember::detail::MakeField<&MappingManager::data>("data", true));
}

void MappingManager::Awake() {
  Singleton::Awake();
  Section();
}

void MappingManager::Start() {
  Singleton::Start();
  RefreshMapData();
}

// The save owns the section through a shared pointer and _mappingData only borrows it, so it is
// fetched again before each use. Null means there is no save manager or no user data yet.
MappingMainData* MappingManager::Section() {
  UserDataManager* save = UserDataManager::Find();
  UserData* user = save ? save->GetUserData() : nullptr;
  if (!user) return _mappingData = nullptr;
  // Made here without a save: the screen's own start writes it, and so does the first change.
  if (!user->MappingMainData) {
    // Only a section made here is filled from the map table; one already in the save keeps its
    // flags.
    user->MappingMainData = std::make_shared<MappingMainData>();
    GlobalDataConfigLoader* tables = GlobalDataConfigLoader::Find();
    if (const MapGlobalDataConfig* map = tables ? tables->MapConfig() : nullptr)
      user->MappingMainData->Initialize(*map);
  }
  return _mappingData = user->MappingMainData.get();
}

void MappingManager::Save(const char* reason) {
  if (UserDataManager* save = UserDataManager::Find()) {
    save->MarkDirty(reason);
    save->SaveUserData(reason);
  }
  // Runs even when there was no manager to write with, so the buttons still follow the flags in
  // memory.
  RefreshMapData();
}

void MappingManager::RefreshMapData() {
  MappingMainData* section = Section();
  ember::LogInfo(fmt::format("RefreshMapData - UI Count = {0}", liMapChapters.size()));
  for (const auto& chapter : liMapChapters) {
    if (!chapter) continue;
    ember::LogInfo(fmt::format("Chapter UI Id = {0}", chapter->Id()));
    std::shared_ptr<MapData> entry = section ? section->TryGetMapData(chapter->Id()) : nullptr;
    if (!entry) {
      ember::LogInfo(fmt::format("Not Found Data: {0}", chapter->Id()));
      continue;
    }
    ember::LogInfo(
        fmt::format("Found Data: {0} Unlock:{1} Done:{2}", entry->chapterId, entry->isUnlock, entry->isDone));
    chapter->Setup(entry.get());
  }
}

// True means the chapter is open now, not that this call opened it: a second call answers true
// without saving again.
bool MappingManager::UnlockChapter(int chapterId) {
  MappingMainData* section = Section();
  std::shared_ptr<MapData> entry = section ? section->TryGetMapData(chapterId) : nullptr;
  if (!entry) return false;
  if (entry->isUnlock) return true;
  entry->isUnlock = true;
  Save("UnlockChapter");
  return true;
}

bool MappingManager::SetChapterDone(int chapterId) {
  MappingMainData* section = Section();
  std::shared_ptr<MapData> entry = section ? section->TryGetMapData(chapterId) : nullptr;
  if (!entry) return false;
  if (entry->isDone) return true;
  entry->isDone = true;
  Save("SetChapterDone");
  return true;
}

bool MappingManager::CompleteChapter(int chapterId) {
  MappingMainData* section = Section();
  std::shared_ptr<MapData> entry = section ? section->TryGetMapData(chapterId) : nullptr;
  if (!entry) return false;
  entry->isDone = true;
  // Finishing chapter 3 opens chapter 4, and the one save below covers both. After the last
  // chapter the lookup finds nothing and only the done flag is set.
  if (std::shared_ptr<MapData> next = section->TryGetMapData(chapterId + 1)) next->isUnlock = true;
  Save("CompleteChapter");
  return true;
}

bool MappingManager::IsChapterUnlocked(int chapterId) {
  MappingMainData* section = Section();
  std::shared_ptr<MapData> entry = section ? section->TryGetMapData(chapterId) : nullptr;
  return entry && entry->isUnlock;
}

bool MappingManager::IsChapterDone(int chapterId) {
  MappingMainData* section = Section();
  std::shared_ptr<MapData> entry = section ? section->TryGetMapData(chapterId) : nullptr;
  return entry && entry->isDone;
}

bool MappingManager::TryGetChapterData(int chapterId, std::shared_ptr<MapData>& mapData) {
  // Cleared first, so a caller who gets false is left with null and not an older entry.
  mapData = nullptr;
  MappingMainData* section = Section();
  mapData = section ? section->TryGetMapData(chapterId) : nullptr;
  return mapData != nullptr;
}

}  // namespace emberwall
