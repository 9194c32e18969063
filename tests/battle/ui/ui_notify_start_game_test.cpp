// The run's opening banner names the stage being played: the selected one in a campaign run, the replayed one
// in a crown run; a mode's run names what its level names (the tower its floor, the raid its stage), where it
// used to stand empty. The line writes itself into the label beside it.
#include "battle/ui/ui_notify_start_game.h"

#include <gtest/gtest.h>

#include "battle/flow/flow_fixture.h"
#include "battle/flow/modes/boss_raid_level_manager.h"
#include "battle/flow/modes/infinity_tower_level_manager.h"
#include "engine/core/node.h"
#include "engine/ui/label.h"
#include "presentation/widgets/localize_string_event.h"

namespace emberwall {
namespace {

struct OpeningBannerTest : ::testing::Test {
  testing::FlowFixture flow;
  ember::Node& node = flow.Scene().AddChild("banner");
  ember::Node& title = node.AddChild("title");
  ember::ui::Label& label = title.AddComponent<ember::ui::Label>();
  LocalizeStringEvent& line = title.AddComponent<LocalizeStringEvent>();
  UINotifyStartGame* banner = nullptr;

  OpeningBannerTest() {
    node.SetActive(false);   // as a template builds it: the fields are set before it wakes
    label.text = "Stage 1";  // as the template has it
    line.fallback = "Stage {0}";
    banner = &node.AddComponent<UINotifyStartGame>();
    banner->lseChapter = &line;
    banner->goCampaign = &title;
    node.SetActive(true);
  }
};

TEST_F(OpeningBannerTest, NamesTheStageOfACampaignRunAndOfACrownReplay) {
  flow.Campaign().SelectSubChapter(1, 3);
  flow.Game().SetCrowmissionChapter(2, 1);
  struct Case {
    EGamePlayMode mode;
    bool shown;
    const char* text;
  };
  for (Case c :
       {Case{EGamePlayMode::Campaign, true, "Stage 3"}, Case{EGamePlayMode::Crowmission, true, "Stage 4"},
        Case{EGamePlayMode::BossRaid, false, "Stage 4"}}) {
    flow.Game().ChangeGameState(EGameState::None, c.mode);
    banner->Open();
    EXPECT_EQ(title.ActiveSelf(), c.shown) << ember::EnumName(c.mode);
    EXPECT_EQ(label.text, c.text) << ember::EnumName(c.mode);
  }
}

TEST_F(OpeningBannerTest, AModesRunNamesWhatItsLevelPlays) {
  flow.Game().ChangeGameState(EGameState::None, EGamePlayMode::InfinityTower);
  flow.MakeLevel<InfinityTowerLevelManager>();
  banner->Open();
  EXPECT_TRUE(title.ActiveSelf());
  EXPECT_EQ(label.text, "Floor 1");

  flow.Game().ChangeGameState(EGameState::None, EGamePlayMode::BossRaid);
  flow.MakeLevel<BossRaidLevelManager>();
  banner->Open();
  EXPECT_TRUE(title.ActiveSelf());
  EXPECT_EQ(label.text, "Boss Raid: Stage 1");
}

}  // namespace
}  // namespace emberwall
