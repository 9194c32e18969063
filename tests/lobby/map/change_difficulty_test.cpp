// The difficulty list, on entries built here: locks, the mark of the one in play, and choosing.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/node.h"
#include "lobby/map/canvas_change_difficulty.h"
#include "player/user_campaign_data.h"
#include "player/user_data.h"
#include "player/user_data_manager.h"

namespace emberwall {
namespace {

// Each test opens the list with Normal in play, Hard open and Extreme shut, so the three entries
// cover the three states a row can be in. The test keeps its own pointer to the save data and
// reads the chosen difficulty from there.
class ChangeDifficultyTest : public ::testing::Test {
 protected:
  ChangeDifficultyTest() {
    save = &engine.Persistent().AddChild("Save").AddComponent<UserDataManager>();
    save->SetFileWriterForTesting([this](const std::string&, std::string_view) { ++writes; });
    data->Initialize();
    data->CampaignData->Difficulty = EDifficulty::Normal;
    data->CampaignData->CampaignDifficultiesUnlocked = {EDifficulty::Normal, EDifficulty::Hard};
    save->SetData(data);
    ember::Node& node = scene.AddChild("CanvasChangeDifficulty");
    // Off until all three rows are filled in and listed. Only then is the screen initialised and
    // its list set up, which gives the rows their locks and marks.
    node.SetActive(false);
    screen = &node.AddComponent<CanvasChangeDifficulty>();
    for (EDifficulty d : {EDifficulty::Normal, EDifficulty::Hard, EDifficulty::Extreme}) {
      ember::Node& row = node.AddChild(std::string(ember::EnumName(d)));
      auto& entry = row.AddComponent<UIChangeDifficulty>();
      entry.difficulty = d;
      entry.goLock = &row.AddChild("lock");
      entry.goInProgress = &row.AddChild("inProgress");
      screen->uiChangeDifficultyList.push_back(&entry);
    }
    node.SetActive(true);
    screen->OnInit();
    screen->SetupDifficultyList();
  }
  // The index follows the order in which the constructor adds the rows: 0 Normal, 1 Hard, 2
  // Extreme.
  UIChangeDifficulty& Entry(int i) { return *screen->uiChangeDifficultyList[static_cast<std::size_t>(i)]; }

  // Declared before `scene`, which is created from it, and so destroyed after the other members.
  ember::Engine engine;
  ember::Node& scene = engine.CreateScene("SceneLobby");
  std::shared_ptr<UserData> data = std::make_shared<UserData>();
  UserDataManager* save = nullptr;
  CanvasChangeDifficulty* screen = nullptr;
  int writes = 0;
  // The writes that ended, once the writer has finished what it was handed.
  int Writes() {
    save->WaitForWrites();
    return writes;
  }
};

TEST_F(ChangeDifficultyTest, ShutDifficultiesShowTheLockAndTheOneInPlayItsMark) {
  EXPECT_FALSE(Entry(0).goLock->ActiveSelf());
  EXPECT_TRUE(Entry(0).goInProgress->ActiveSelf());
  // Hard is open but not in play: being unlocked alone must not earn the mark.
  EXPECT_FALSE(Entry(1).goInProgress->ActiveSelf());
  EXPECT_TRUE(Entry(2).goLock->ActiveSelf());
}

TEST_F(ChangeDifficultyTest, OnlyAnOpenDifficultyNotInPlayCanBeChosen) {
  // One row is refused because it is shut, the other because it is already in play. Neither may
  // write, so the single write counted further down belongs to Hard alone.
  Entry(2).OnClickChooseDifficulty();
  Entry(0).OnClickChooseDifficulty();
  EXPECT_EQ(data->CampaignData->Difficulty, EDifficulty::Normal);
  EXPECT_EQ(Writes(), 0);

  Entry(1).OnClickChooseDifficulty();
  EXPECT_EQ(data->CampaignData->Difficulty, EDifficulty::Hard);
  EXPECT_EQ(Writes(), 1) << "saved at once";
  // The test does not set the list up again: choosing has to refresh the other rows too, or two of
  // them would show the mark.
  EXPECT_TRUE(Entry(1).goInProgress->ActiveSelf());
  EXPECT_FALSE(Entry(0).goInProgress->ActiveSelf()) << "the mark moves to the one chosen";
}

}  // namespace
}  // namespace emberwall
