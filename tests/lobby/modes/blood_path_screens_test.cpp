// The blood path's lobby screens as shipped: the list's cells, the pop-up's rewards and the day's plays.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "../meta/lobby_fixture.h"
#include "config/blood_path_global_data_config.h"
#include "engine/render/atlas.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_system.h"
#include "lobby/home/canvas_resource.h"
#include "lobby/modes/canvas_blood_path.h"
#include "lobby/modes/canvas_blood_path_info.h"
#include "player/blood_path_data.h"
#include "presentation/widgets/localize_string_event.h"
#include "presentation/widgets/ui_notification.h"

namespace emberwall {
namespace {

// Builds one stage record with just the fields these tests steer by: its id within the chapter,
// whether it is open, and whether it has been won.
std::shared_ptr<BloodPathSubChapterData> Sub(int id, bool unlocked, bool finished) {
  auto sub = std::make_shared<BloodPathSubChapterData>();
  sub->id = id;
  sub->isUnlocked = unlocked;
  sub->isFinishedFirstTime = finished;
  return sub;
}

// The constructor puts the templates on the shelf switched off and fills the save before
// StartManager, so the manager starts with both in place. Without EMBERWALL_ASSETS no atlas is
// added and the tests run all the same.
struct BloodPathScreensTest : testing::LobbyFixture {
  BloodPathScreensTest() {
    if (const char* baked = std::getenv("EMBERWALL_ASSETS")) {
      for (const char* atlas : {"ui", "places"})
        engine.Service<ember::ui::UiSystem>().AddAtlas(
            std::make_shared<ember::render::Atlas>(ember::render::Atlas::Load(baked, atlas)));
    }
    testing::ShippedTemplates().Instantiate("Canvas/BloodPath", shelf).SetActive(false);
    testing::ShippedTemplates().Instantiate("Canvas/BloodPathInfo", shelf).SetActive(false);
    AddTemplate<CanvasResource>(false);
    auto first = std::make_shared<BloodPathChapterData>();
    first->id = 1;
    // The list lays the stages out in this order, so cell 0 is open, 1 won, 2 locked and 3 the
    // open stage of chapter 2. That last one restarts at id 1, which is what tells a running stage
    // number apart from a plain id.
    first->subChapters = {Sub(1, true, false), Sub(2, true, true), Sub(3, false, false)};
    auto second = std::make_shared<BloodPathChapterData>();
    second->id = 2;
    second->subChapters = {Sub(1, true, false)};
    data->BloodPathData->chapters = {first, second};
    StartManager();
  }
  BloodPathData& Path() { return *data->BloodPathData; }
  // Setup has to follow OpenUI, since it fills the screen that OpenUI returns. The short run of
  // frames lets the pop-up settle before a test reads it.
  CanvasBloodPathInfo& OpenInfo(int chapter, int sub) {
    CanvasBloodPathInfo* info = manager->OpenUI<CanvasBloodPathInfo>();
    EXPECT_NE(info, nullptr);
    info->Setup(chapter, Path().GetBloodPathSubChapterData(chapter, sub), "");
    Frames(2 / 60.0);
    return *info;
  }
  static bool Shown(const ember::Ref<ember::ui::Button>& button) {
    return button && button->GetNode().ActiveSelf();
  }
  // A Node carries its own active flag while a component is asked through its node. The discarded
  // branch of if constexpr is not instantiated, so T needs only one of the two interfaces. A
  // Button goes to the overload above, as a plain function wins over an equally good template.
  template <typename T>
  static bool Shown(const ember::Ref<T>& ref) {
    if constexpr (std::is_same_v<T, ember::Node>) {
      return ref && ref->ActiveSelf();
    } else {
      return ref && ref->GetNode().ActiveSelf();
    }
  }
};

TEST_F(BloodPathScreensTest, TheListNumbersItsStagesAndOnlyAnOpenUnwonStageOpensItsPopUp) {
  CanvasBloodPath* list = manager->OpenUI<CanvasBloodPath>();
  ASSERT_NE(list, nullptr);
  Frames(3 / 60.0);
  std::vector<UIBloodPathSubChapter*> cells;
  list->tfContainer->GetComponentsInChildren(cells);
  ASSERT_EQ(cells.size(), 4u);
  EXPECT_EQ(cells[3]->txtSubChapter->text, "4") << "chapter 2, sub-chapter 1 is the fourth stage";
  EXPECT_EQ(cells[2]->txtSubChapter->text, "3");
  EXPECT_TRUE(cells[0]->notification->GetNode().ActiveSelf());
  EXPECT_FALSE(cells[1]->notification->GetNode().ActiveSelf()) << "won";
  EXPECT_TRUE(cells[1]->goFinished->ActiveSelf());
  EXPECT_TRUE(cells[2]->goDimed->ActiveSelf()) << "locked";
  // The handler is called directly, so it must itself refuse cell 1, which is won, and cell 2,
  // which is locked.
  for (int won_or_locked : {1, 2}) {
    cells[won_or_locked]->OnClickSelect();
    EXPECT_FALSE(Opened<CanvasBloodPathInfo>()) << won_or_locked;
  }
  cells[3]->OnClickSelect();
  ASSERT_TRUE(Opened<CanvasBloodPathInfo>());
  Frames(2 / 60.0);
  // A missing event or label gives "(none)", which holds no 4. The find below then fails, where
  // two missing captions would otherwise compare as equal and pass.
  auto caption = [](const ember::Ref<LocalizeStringEvent>& event) {
    const ember::ui::Label* label = event ? event->GetNode().GetComponent<ember::ui::Label>() : nullptr;
    return label ? label->text : std::string("(none)");
  };
  const std::string stage = caption(cells[3]->chapterInfoLse);
  EXPECT_NE(stage.find('4'), std::string::npos) << stage;
  EXPECT_EQ(caption(manager->GetUI<CanvasBloodPathInfo>()->chapterInfoLse), stage)
      << "the pop-up names its stage as the list does";
}

// The larger set is opened first, three rewards and then one, so that cells left over from the
// first opening would show up in the second.
TEST_F(BloodPathScreensTest, EachOpeningOfThePopUpListsOnlyItsOwnStagesRewards) {
  EXPECT_EQ(OpenInfo(1, 1).RewardCellCount(), 3u);
  manager->CloseUI<CanvasBloodPathInfo>();
  Frames(2 / 60.0);
  CanvasBloodPathInfo& again = OpenInfo(2, 1);
  EXPECT_EQ(again.RewardCellCount(), 1u);
  // Counts the active children rather than ChildCount, because cells kept switched off under the
  // container are no error. Only visible ones would mislead the player.
  std::size_t shownCells = 0;
  for (std::size_t i = 0; i < again.tfResourceContainer->ChildCount(); ++i)
    if (again.tfResourceContainer->Child(i).ActiveSelf()) ++shownCells;
  EXPECT_EQ(shownCells, 1u) << "the first opening's three cells are gone";
}

TEST_F(BloodPathScreensTest, FreePlaysComeFirstThenAdPlaysThenTheCountdown) {
  struct Case {
    int freePerDay, adsPerDay, freeLeft, adsLeft;
    bool freeShown, adsShown, adsLive, noneLeft;
    const char* freeCount;
  };
  // The count reads plays left over plays per day, so the third row gives "0/3". In that row both
  // kinds are used up: the ad button stays visible but dead, beside the countdown. The last row
  // has a free play left, yet a table allowance of 0 still puts the ad button forward.
  const std::vector<Case> cases = {
      {1, 2, 1, 2, true, false, false, false, "1/1"},
      {1, 2, 0, 2, false, true, true, false, "0/1"},
      {3, 2, 0, 0, false, true, false, true, "0/3"},
      {0, 2, 0, 2, false, true, true, false, "0/0"},    // no free play at all: the ad from the first play
      {1, 0, 0, 0, false, false, false, false, "0/1"},  // no ad plays: nothing once the free one is gone
      {0, 2, 1, 2, false, true, true, false, "1/0"},    // a free play kept from a table that gives none
  };
  // The getter hands out a const table, and the cast lets each case write its own allowances into
  // that same object. Both fields are set on every pass, so no row inherits a value from the row
  // before.
  auto* table = const_cast<BloodPathGlobalDataConfig*>(CanvasBloodPathInfo::GetBloodPathGlobalDataConfig());
  ASSERT_NE(table, nullptr);
  for (const Case& c : cases) {
    table->freePlayPerDay = c.freePerDay;
    table->adsPlayPerDay = c.adsPerDay;
    // The refill must come before the two assignments below. Were it still due at the opening, it
    // could overwrite the hand-set counts, and a row such as 0 free and 2 ads left would not be
    // what the screen shows.
    Path().TryResetDaily(c.freePerDay, c.adsPerDay);  // today's refill done
    Path().freePlayRemaining = c.freeLeft;
    Path().adsPlayRemaining = c.adsLeft;
    CanvasBloodPathInfo& info = OpenInfo(1, 1);
    const std::string label = std::to_string(c.freePerDay) + "/" + std::to_string(c.adsPerDay) + " left " +
                              std::to_string(c.freeLeft) + "/" + std::to_string(c.adsLeft);
    EXPECT_EQ(Shown(info.btnFreePlay), c.freeShown) << label;
    EXPECT_EQ(Shown(info.btnAdsPlay), c.adsShown) << label;
    EXPECT_EQ(info.btnAdsPlay->interactable, c.adsLive) << label;
    EXPECT_EQ(Shown(info.goAdsNotEnough), c.noneLeft) << label;
    EXPECT_EQ(Shown(info.txtAdsRestoreTime), c.noneLeft) << label;
    EXPECT_EQ(info.txtFreeCount->text, c.freeCount) << label;
    manager->CloseUI<CanvasBloodPathInfo>();
    Frames(2 / 60.0);
  }
}

TEST_F(BloodPathScreensTest, AFreePlayIsTakenOnceRecordsTheStageAndIsSavedBeforeTheRun) {
  Path().TryResetDaily(1, 2);
  CanvasBloodPathInfo& info = OpenInfo(2, 1);
  // Taken after the pop-up has opened, so that a write made by the opening is not counted against
  // the tap.
  const int before = Writes();
  info.OnClickFreePlay();
  EXPECT_TRUE(info.IsStartingBloodPath());
  EXPECT_EQ(Path().freePlayRemaining, 0);
  EXPECT_EQ(Path().SelectedChapter.Value(), 2);
  EXPECT_EQ(Path().SelectedSubChapter.Value(), 1);
  EXPECT_EQ(Writes(), before + 1);
  EXPECT_FALSE(info.btnFreePlay->interactable);
  // Gives a play back so that a second tap has something to take. With the count still at 0, a tap
  // that was wrongly accepted could go unnoticed; now it would turn the 1 into 0.
  Path().freePlayRemaining = 1;
  info.OnClickFreePlay();
  info.OnClickAdsPlay();
  EXPECT_EQ(Path().freePlayRemaining, 1) << "taps while the run starts take nothing";
  EXPECT_EQ(Path().adsPlayRemaining, 2);
}

}  // namespace
}  // namespace emberwall
