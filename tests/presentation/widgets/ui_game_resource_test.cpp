// Reward cells: portraits and frames by the item's class, amounts, the blank cell, the status cell's taps,
// and the reward view.
#include "presentation/widgets/ui_game_resource.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/engine.h"
#include "engine/core/node.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "presentation/widgets/ui_reward.h"
#include "support/reports.h"

namespace emberwall {
namespace {

// Makes the art predictable: the icon name carries the hero's id, so a test can see which id was
// asked for, and every hero has tier 4, which the cell draws with the legend frame.
struct TestArt : ResourceArt {
  std::string HeroIcon(const std::string& id) const override { return "hero:" + id; }
  int HeroTier(const std::string&) const override { return 4; }
};

// Kind and type are passed separately because a cell may treat them differently: a whole hero and
// a hero piece share the type HeroPiece and differ in kind.
ShownResourcePtr Item(EShownResourceKind kind, EResourceType type, double amount, std::string id = "") {
  return std::make_shared<const ShownResource>(
      ShownResource{kind, type, BigNumber(amount), std::move(id), 1});
}

// Replaces the game's art source and tooltip opener for the length of one test, and counts the
// tooltips instead of opening them.
struct CellTest : ::testing::Test {
  ember::Engine engine;
  ember::Node& scene = engine.CreateScene("Scene");
  TestArt art;
  int tooltips = 0;
  // The opener is a lambda without captures, so it can reach the counter just through a static.
  // The constructor points it at the current fixture's counter, as GoogleTest builds a new fixture
  // for each test.
  static inline int* opened = nullptr;
  ResourceTooltip::Opener game_opener = nullptr;

  CellTest() {
    ResourceArt::Set(&art);
    opened = &tooltips;
    game_opener = ResourceTooltip::SetOpener([](EResourceType, ember::Node&) { ++*opened; });
  }
  // Both replacements are global and would outlast the fixture. The art pointer would then refer
  // to a destroyed object, so it is cleared, and the earlier opener is put back.
  ~CellTest() override {
    ResourceArt::Set(nullptr);
    ResourceTooltip::SetOpener(game_opener);
  }
  // Gives each component a child node of its own, so that switching one part off leaves the others
  // as they are.
  template <typename T>
  static ember::Ref<T> Add(ember::Node& parent, const char* name) {
    return &parent.AddChild(name).AddComponent<T>();
  }
  // Fills in the cell's references before the frame that runs Start, since the detail button has
  // to be known by then.
  UIGameResource& MakeCell() {
    ember::Node& node = scene.AddChild("Cell");
    UIGameResource& cell = node.AddComponent<UIGameResource>();
    cell.tfRoot = &node.AddChild("root");
    cell.goContent = &node.AddChild("content");
    cell.goBlank = &node.AddChild("blank");
    cell.goPiece = &node.AddChild("piece");
    cell.goHeroPiece = &node.AddChild("hero");
    cell.goArtifactPiece = &node.AddChild("artifact");
    cell.goRandomHeroPiece = &node.AddChild("random");
    cell.goAnim = &node.AddChild("anim");
    cell.imgResourceIcon = Add<ember::ui::Image>(node, "icon");
    cell.imgFrame = Add<ember::ui::Image>(node, "frame");
    cell.imgHeroIcon = Add<ember::ui::Image>(node, "heroIcon");
    cell.txtAmount = Add<ember::ui::Label>(node, "amount");
    cell.btnDetail = Add<ember::ui::Button>(node, "detail");
    engine.Frame(1.0 / 60);  // Start binds the detail button
    return cell;
  }
};

TEST_F(CellTest, PortraitsAndFramesFollowTheItemsClass) {
  UIGameResource& cell = MakeCell();
  cell.Setup(Item(EShownResourceKind::HeroPiece, EResourceType::HeroPiece, 20, "archer"));
  EXPECT_EQ(cell.imgHeroIcon->sprite, "hero:archer");
  EXPECT_EQ(cell.imgFrame->sprite, "kit/frame/legend");
  EXPECT_TRUE(cell.goHeroPiece->ActiveSelf());
  EXPECT_FALSE(cell.imgResourceIcon->GetNode().ActiveSelf());
  EXPECT_TRUE(cell.goPiece->ActiveSelf());
  // The type stays HeroPiece and just the kind changes, so it is the kind that removes the piece
  // mark.
  cell.Setup(Item(EShownResourceKind::Hero, EResourceType::HeroPiece, 1, "archer"));
  EXPECT_EQ(cell.imgHeroIcon->sprite, "hero:archer");
  EXPECT_FALSE(cell.goPiece->ActiveSelf()) << "a whole hero has no piece mark";

  // The cell is reused after a hero, so the portrait must go and the resource icon must return.
  // The item's type says RandomHeroPiece, but the kind decides and the cell reports Essence.
  cell.Setup(Item(EShownResourceKind::RandomEssence, EResourceType::RandomHeroPiece, 3));
  EXPECT_EQ(cell.ResourceType(), EResourceType::Essence);
  EXPECT_FALSE(cell.goHeroPiece->ActiveSelf());
  EXPECT_TRUE(cell.imgResourceIcon->GetNode().ActiveSelf());
  EXPECT_EQ(cell.imgResourceIcon->sprite, "icon/resource/essence_fire");
}

TEST_F(CellTest, AmountsShowTheirDisplayForm) {
  UIGameResource& cell = MakeCell();
  cell.Setup(Item(EShownResourceKind::Plain, EResourceType::Gold, 1500));
  EXPECT_EQ(cell.txtAmount->Text(), "x1,500");
  EXPECT_EQ(cell.imgResourceIcon->sprite, "icon/resource/gold_coin");
  cell.Setup(Item(EShownResourceKind::Plain, EResourceType::Gold, 2500000));
  // Compared with ToStringUI so that the test does not fix the short form itself. The line after
  // it makes sure that form differs from the grouped digits used for 1500.
  EXPECT_EQ(cell.txtAmount->Text(), "x" + BigNumber(2500000.0).ToStringUI());
  EXPECT_NE(cell.txtAmount->Text(), "x2,500,000");
}

TEST_F(CellTest, AMissingItemIsReportedAndTheBlankCellOpensNoTooltip) {
  UIGameResource& cell = MakeCell();
  // A real item comes first, so the empty one that follows has something to clear. If the gem
  // stayed behind, the last click would raise the count to 2.
  cell.Setup(Item(EShownResourceKind::Plain, EResourceType::Gem, 5));
  cell.btnDetail->Click();
  EXPECT_EQ(tooltips, 1);
  {
    ember::testing::ExpectReports reports;
    cell.Setup(nullptr);
    EXPECT_GE(reports.Count(), 1u);
  }
  EXPECT_TRUE(cell.goBlank->ActiveSelf());
  EXPECT_FALSE(cell.goContent->ActiveSelf());
  cell.btnDetail->Click();
  EXPECT_EQ(tooltips, 1);
}

TEST_F(CellTest, AStatusCellClaimsOnlyWhenClaimableWithACallback) {
  UIGameResource& inner = MakeCell();
  ember::Node& node = scene.AddChild("Status");
  auto& status = node.AddComponent<UIRewardStatusGameResource>();
  status.uiGameResource = &inner;
  status.btnClaim = Add<ember::ui::Button>(node, "claim");
  status.goClaimed = &node.AddChild("claimed");
  int claims = 0;
  status.SetData(Item(EShownResourceKind::Plain, EResourceType::Gold, 100), ERewardStatus::Claimable);
  // The status is Claimable, but with no callback set the click falls back to the tooltip.
  status.OnClickClaim();
  EXPECT_EQ(tooltips, 1) << "no callback yet: the tooltip";
  status.SetClaimAction([&claims] { ++claims; });
  // Replaces the first callback before the click. 10 means one call of the latest; 11 would mean
  // that both ran, and 20 that the button was bound twice.
  status.SetClaimAction([&claims] { claims += 10; });
  status.btnClaim->Click();
  EXPECT_EQ(claims, 10) << "one binding, the latest callback";
  // The same item is set again as Claimed. The button stays active, but its click now opens the
  // tooltip, so claims stays at 10 and tooltips goes from 1 to 2.
  status.SetData(status.GameResource(), ERewardStatus::Claimed);
  EXPECT_TRUE(status.goClaimed->ActiveSelf());
  EXPECT_TRUE(status.BtnClaim()->GetNode().ActiveSelf());
  status.btnClaim->Click();
  EXPECT_EQ(claims, 10);
  EXPECT_EQ(tooltips, 2);
}

TEST_F(CellTest, ARewardViewShowsItsItemAndKeepsItWithoutOne) {
  ember::Node& node = scene.AddChild("Reward");
  // The node is off while its references are set, so the view wakes with its info button in place.
  node.SetActive(false);
  auto& reward = node.AddComponent<UIReward>();
  reward.txtAmount = Add<ember::ui::Label>(node, "amount");
  reward.imgIcon = Add<ember::ui::Image>(node, "icon");
  reward.btnInfo = Add<ember::ui::Button>(node, "info");
  node.SetActive(true);
  reward.btnInfo->Click();
  EXPECT_EQ(tooltips, 0) << "no item, no tooltip";
  reward.Show(Item(EShownResourceKind::Plain, EResourceType::Gold, 1500));
  EXPECT_EQ(reward.txtAmount->Text(), "x1,500");
  // An empty item leaves the text and icon of the gold on show, yet the click that follows opens
  // no tooltip for it.
  reward.Show(ShownResourcePtr{});
  EXPECT_EQ(reward.txtAmount->Text(), "x1,500");
  EXPECT_EQ(reward.imgIcon->sprite, "icon/resource/gold_coin");
  reward.btnInfo->Click();
  EXPECT_EQ(tooltips, 0);
}

}  // namespace
}  // namespace emberwall
