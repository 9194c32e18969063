// The run's opening banner names the stage being played: the selected one in a campaign run, the replayed one
// in a crown run; other modes hide its stage line. The line writes itself into the label beside it.
#include "battle/ui/ui_notify_start_game.h"

#include <gtest/gtest.h>

#include "battle/flow/flow_fixture.h"
#include "engine/core/node.h"
#include "engine/ui/label.h"
#include "presentation/widgets/localize_string_event.h"

namespace emberwall {
namespace {

TEST(OpeningBannerTest, NamesTheStageOfACampaignRunAndOfACrownReplay) {
  testing::FlowFixture flow;
  ember::Node& node = flow.Scene().AddChild("banner");
  node.SetActive(false);  // as a template builds it: the fields are set before it wakes
  ember::Node& title = node.AddChild("title");
  auto& label = title.AddComponent<ember::ui::Label>();
  label.text = "Stage 1";  // as the template has it
  auto& line = title.AddComponent<LocalizeStringEvent>();
  line.fallback = "Stage {0}";
  auto& banner = node.AddComponent<UINotifyStartGame>();
  banner.lseChapter = &line;
  banner.goCampaign = &title;
  node.SetActive(true);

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
    banner.Open();
    EXPECT_EQ(title.ActiveSelf(), c.shown) << ember::EnumName(c.mode);
    EXPECT_EQ(label.text, c.text) << ember::EnumName(c.mode);
  }
}

}  // namespace
}  // namespace emberwall
