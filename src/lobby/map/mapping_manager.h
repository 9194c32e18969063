// A chapter map kept by a scene rather than a screen: it reads and changes the same saved map flags as the
// chapter map screen and keeps its own chapter buttons' looks in step with them.
#pragma once

#include <memory>
#include <vector>

#include "foundation/singleton.h"
#include "lobby/map/ui_map_chapter.h"

namespace emberwall {

class MappingMainData;
class PathData;
struct MapData;

class MappingManager final : public Singleton<MappingManager> {
 public:
  std::vector<ember::Ref<UIMapChapter>> liMapChapters;
  ember::Ref<PathData> data;  // the road between the buttons

  // Each answers false without the save's map section or an entry for the chapter; a change saves at once.
  bool UnlockChapter(int chapterId);
  bool SetChapterDone(int chapterId);
  // Done, and the next chapter open when the map has it.
  bool CompleteChapter(int chapterId);
  bool IsChapterUnlocked(int chapterId);
  bool IsChapterDone(int chapterId);
  bool TryGetChapterData(int chapterId, std::shared_ptr<MapData>& mapData);
  // Copies the saved flags into every button.
  void RefreshMapData();

  static void DescribeMore(ember::TypeInfo& info);
  DESCRIBE(MappingManager, ember::Component, liMapChapters)

 protected:
  void Awake() override;
  void Start() override;

 private:
  // The save's section as it is now: a loaded save replaces it.
  MappingMainData* Section();
  void Save(const char* reason);

  MappingMainData* _mappingData = nullptr;
};

}  // namespace emberwall
