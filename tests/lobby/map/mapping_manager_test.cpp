/*
 * Checks how the chapter map turns saved entries into answers, writes and button looks. The
 * fixture puts three chapters in the save and four buttons on the map, so chapter 4 has a button
 * but no entry behind it. A test calls Manager once the save is in the state it wants, then
 * compares the manager's answers with the saved data, the write count and the buttons.
 */
#include "lobby/map/mapping_manager.h"

#include <gtest/gtest.h>

#include <memory>

#include "../meta/lobby_fixture.h"
#include "engine/core/node.h"
#include "lobby/map/ui_map_chapter.h"
#include "player/mapping_main_data.h"

namespace emberwall {
namespace {

struct MappingManagerTest : testing::LobbyFixture {
  MappingManagerTest() {
    data->MappingMainData = std::make_shared<MappingMainData>();
    for (int id = 1; id <= 3; ++id)
      data->MappingMainData->mapDatas.push_back(std::make_shared<MapData>(id, id == 1, false));
    // Built last, once the entries it is to find are in the list.
    data->MappingMainData->BuildLookup();
  }
  MappingManager& Manager() {
    ember::Node& node = scene.AddChild("MappingManager");
    auto& mapping = node.AddComponent<MappingManager>();
    for (int id = 1; id <= 4; ++id) {
      ember::Node& button = node.AddChild("chapter" + std::to_string(id));
      auto& chapter = button.AddComponent<UIMapChapter>();
      chapter.id = id;
      chapter.iconDone = &button.AddChild("iconDone");
      mapping.liMapChapters.push_back(&chapter);
    }
    Frame();
    return mapping;
  }
};

// Each change is saved at once and shows on the buttons; a chapter the map does not have answers false.
TEST_F(MappingManagerTest, OpensAndFinishesChaptersOnTheSavedMap) {
  MappingManager& map = Manager();
  EXPECT_TRUE(map.IsChapterUnlocked(1));
  EXPECT_FALSE(map.IsChapterUnlocked(2));
  int before = Writes();
  EXPECT_TRUE(map.UnlockChapter(1)) << "already open";
  EXPECT_EQ(Writes(), before) << "nothing to save";

  EXPECT_TRUE(map.CompleteChapter(1));
  EXPECT_TRUE(map.IsChapterDone(1));
  EXPECT_TRUE(map.IsChapterUnlocked(2)) << "the next one opens";
  EXPECT_GT(Writes(), before);
  EXPECT_TRUE(map.liMapChapters[0]->iconDone->ActiveSelf());
  EXPECT_TRUE(map.liMapChapters[1]->isUnlock);

  before = Writes();
  EXPECT_TRUE(map.SetChapterDone(3));
  // Chapter 3 is already done by the call above and there is no entry 4 to open, yet completing it
  // still answers true.
  EXPECT_TRUE(map.CompleteChapter(3)) << "the last one has no next";
  EXPECT_GT(Writes(), before);
  std::shared_ptr<MapData> entry;
  EXPECT_TRUE(map.TryGetChapterData(3, entry));
  ASSERT_NE(entry, nullptr);
  EXPECT_TRUE(entry->isDone);

  for (int missing : {0, 4}) {
    EXPECT_FALSE(map.UnlockChapter(missing));
    EXPECT_FALSE(map.SetChapterDone(missing));
    EXPECT_FALSE(map.CompleteChapter(missing));
    // On the first round entry still holds chapter 3, so the null check shows that a failed lookup
    // clears it.
    EXPECT_FALSE(map.TryGetChapterData(missing, entry));
    EXPECT_EQ(entry, nullptr);
  }
  EXPECT_FALSE(map.liMapChapters[3]->isUnlock) << "a button without a saved entry keeps its look";
}

TEST_F(MappingManagerTest, ASaveWithoutTheMapGetsAnEmptySectionUnsaved) {
  data->MappingMainData.reset();
  const int before = Writes();
  MappingManager& map = Manager();
  ASSERT_NE(data->MappingMainData, nullptr);
  EXPECT_EQ(Writes(), before);
  EXPECT_FALSE(map.IsChapterUnlocked(1));
}

}  // namespace
}  // namespace emberwall
