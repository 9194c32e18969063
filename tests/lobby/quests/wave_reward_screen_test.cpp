// The wave-reward list's choice of row to open on, and what a row still to be earned says.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/engine.h"
#include "engine/core/node.h"
#include "engine/ui/label.h"
#include "lobby/quests/canvas_campaign_wave_reward.h"

namespace emberwall {
namespace {

// Rows given as their looks: 'c' claimed, 'o' claimable, '.' not yet earned.
std::vector<WaveRewardItemData> Rows(const char* looks) {
  std::vector<WaveRewardItemData> rows;
  for (const char* at = looks; *at; ++at) {
    WaveRewardItemData row;
    row.isClaimed = *at == 'c';
    row.isClaimable = *at == 'o';
    rows.push_back(row);
  }
  return rows;
}

TEST(WaveRewardScreen, OpensOnTheFirstToClaimElseAfterTheLastClaimed) {
  struct Case {
    const char* looks;
    int index;
  };
  for (const Case& c :
       std::vector<Case>{{"", 0}, {"....", 0}, {"ccccc...", 5}, {"cc.o.o", 3}, {"cccc", 0}, {".c..", 2}}) {
    EXPECT_EQ(CanvasCampaignWaveReward::GetTargetIndex(Rows(c.looks)), c.index) << c.looks;
  }
}

TEST(WaveRewardScreen, ARowNotYetEarnedNamesItsWaveAndFlatChapter) {
  ember::Engine engine;
  ember::Node& node = engine.CreateScene("rows").AddChild("row");
  auto& cell = node.AddComponent<UICampaignWaveRewardCell>();
  cell.txtClearWave = &node.AddChild("clear").AddComponent<ember::ui::Label>();
  WaveRewardItemData item{2, 1, 5, nullptr, false, false};
  cell.UpdateContent(item, 0, false, nullptr);
  EXPECT_EQ(cell.txtClearWave->text, "Clear wave 5 in chapter 4 to claim rewards");
  item.isClaimable = true;
  cell.UpdateContent(item, 0, false, nullptr);
  EXPECT_EQ(cell.txtClearWave->text, "");
  EXPECT_FALSE(cell.txtClearWave->GetNode().ActiveSelf());
}

}  // namespace
}  // namespace emberwall
