// The boss raid's lobby screen as shipped, on the lobby's own raid table (stage 1: 25, 50 and 100 %;
// stage 2: 50 and 100 %; two free plays and one ad play a day): the milestone strip, the next challenge and
// the week's buff text; and the boss info page's abilities.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "../meta/lobby_fixture.h"
#include "engine/render/atlas.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_system.h"
#include "foundation/time_manager_utc.h"
#include "lobby/home/canvas_resource.h"
#include "lobby/modes/canvas_boss_raid.h"
#include "player/boss_raid_data.h"
#include "presentation/widgets/localize_string_event.h"

namespace emberwall {
namespace {

// The raid's save is complete before StartManager runs. The weekly reset is stamped with today, so
// opening the screen finds no new week and leaves in place what a test has set through Record.
struct BossRaidScreensTest : testing::LobbyFixture {
  BossRaidScreensTest() {
    if (const char* baked = std::getenv("EMBERWALL_ASSETS")) {
      for (const char* atlas : {"ui", "places"})
        engine.Service<ember::ui::UiSystem>().AddAtlas(
            std::make_shared<ember::render::Atlas>(ember::render::Atlas::Load(baked, atlas)));
    }
    testing::ShippedTemplates().Instantiate("Canvas/BossRaid", shelf).SetActive(false);
    AddTemplate<CanvasResource>(false);
    Raid().selectedBossId = "thror";
    Raid().buffIds = {"speed"};
    Raid().buffedElement = ElementType::Fire;
    Raid().lastWeeklyResetDayIndex = TimeManagerUTC::ToDayIndexUtc();
    StartManager();
  }
  BossRaidData& Raid() { return *data->BossRaidData; }
  // Replaces the whole stage record, so nothing from an earlier one survives. The stage of the
  // record and the selected stage are passed separately; call it before Open, which builds the
  // screen from them.
  void Record(int stage, int best, int selected) {
    Raid().stageSaveData = std::make_shared<BossRaidDifficultySaveData>(stage);
    Raid().stageSaveData->highestDamagePercent = best;
    Raid().selectedStage = selected;
  }
  CanvasBossRaid& Open() {
    CanvasBossRaid* raid = manager->OpenUI<CanvasBossRaid>();
    EXPECT_NE(raid, nullptr);
    Frames(3 / 60.0);
    return *raid;
  }
  static bool Shown(const ember::Ref<ember::ui::Button>& button) {
    return button && button->GetNode().ActiveSelf();
  }
  // An empty cell becomes None instead of being skipped, so the positions still match the
  // milestones and a gap fails the comparison.
  static std::vector<ERewardStatus> Statuses(const CanvasBossRaid& raid) {
    std::vector<ERewardStatus> statuses;
    for (const auto& cell : raid.DifficultyRewards())
      statuses.push_back(cell ? cell->Status() : ERewardStatus::None);
    return statuses;
  }
};

TEST_F(BossRaidScreensTest, TheStripMarksTheReachedTheNextAndTheLaterMilestones) {
  // 40 percent lies past the milestone at 25 and short of those at 50 and 100.
  Record(1, 40, 1);
  CanvasBossRaid& raid = Open();
  using S = ERewardStatus;
  // Mind the values: the next milestone to reach is NotClaimable, and the ones beyond it are
  // Claimable.
  EXPECT_EQ(Statuses(raid), (std::vector<S>{S::Claimed, S::NotClaimable, S::Claimable}));
  const auto& cells = raid.DifficultyRewards();
  ASSERT_EQ(cells.size(), 3u);
  EXPECT_TRUE(cells[0]->goClaimed->ActiveSelf());
  EXPECT_EQ(cells[1]->imgBg->sprite, cells[1]->sprUpcoming);
  EXPECT_EQ(cells[2]->txtHpPercent->text, "100%");
  EXPECT_FALSE(cells[2]->goLine->ActiveSelf()) << "the last milestone links to nothing";
  EXPECT_TRUE(cells[1]->goLine->ActiveSelf());
  EXPECT_TRUE(Shown(raid.btnFreePlay));
  EXPECT_FALSE(Shown(raid.btNextChallenge));
  EXPECT_EQ(raid.txtFreeCount->text, "2/2");
  ASSERT_TRUE(raid.lseSkillEffect);
  EXPECT_EQ(raid.lseSkillEffect->arguments.front(), "+15%");
}

TEST_F(BossRaidScreensTest, AStageBeatenAtAHundredLeadsOnToTheNextAndTheLastOneOffersNothing) {
  // 100 meets the last milestone of stage 1, so neither kind of play is offered and the way on
  // takes their place.
  Record(1, 100, 1);
  CanvasBossRaid& raid = Open();
  EXPECT_TRUE(Shown(raid.btNextChallenge));
  EXPECT_FALSE(Shown(raid.btnFreePlay));
  EXPECT_FALSE(Shown(raid.btnAdsPlay));
  const int before = Writes();
  raid.OnClickNextChallenge();
  // The step must reach both the screen and the save, or a reopened screen would fall back to
  // stage 1. The write check asks for more than before and does not fix how many.
  EXPECT_EQ(raid.SelectedStage(), 2);
  EXPECT_EQ(Raid().selectedStage, 2);
  EXPECT_GT(Writes(), before);
  using S = ERewardStatus;
  EXPECT_EQ(Statuses(raid), (std::vector<S>{S::NotClaimable, S::Claimable}))
      << "stage 2 from its first milestone";
  EXPECT_FALSE(Shown(raid.btNextChallenge));
  EXPECT_TRUE(Shown(raid.btnFreePlay));
  manager->CloseUI<CanvasBossRaid>();
  Frames(2 / 60.0);

  // Stage 2 is the last in the table, so the same 100 percent now leaves no next stage either. The
  // screen was closed first so that Open builds it from this new record.
  Record(2, 100, 2);
  CanvasBossRaid& last = Open();
  EXPECT_FALSE(Shown(last.btNextChallenge));
  EXPECT_FALSE(Shown(last.btnFreePlay));
  EXPECT_FALSE(Shown(last.btnAdsPlay));
}

TEST_F(BossRaidScreensTest, ANewWeekFoundAtTheOpeningStartsTheRaidAgainAndSaves) {
  Record(2, 30, 2);
  // Seven days back falls in the previous week whatever weekday the test runs on; a shorter step
  // could stay within the current week. It overrides the stamp of today set by the fixture.
  Raid().lastWeeklyResetDayIndex = TimeManagerUTC::ToDayIndexUtc() - 7;
  // Read before the opening, because here the opening itself does the reset and the save.
  const int before = Writes();
  CanvasBossRaid& raid = Open();
  EXPECT_EQ(raid.SelectedStage(), 1);
  ASSERT_TRUE(Raid().stageSaveData);
  EXPECT_EQ(Raid().stageSaveData->stage, 1);
  EXPECT_EQ(Raid().stageSaveData->highestDamagePercent, 0);
  EXPECT_EQ(Raid().lastWeeklyResetDayIndex, TimeManagerUTC::ToDayIndexUtc());
  EXPECT_GT(Writes(), before);
  EXPECT_NE(raid.SeparateTextUpdate(), nullptr) << "the week's countdown";
}

}  // namespace
}  // namespace emberwall
