// The options of a selected cell: sell shows the refund of one hero, merge shows only for three of a kind
// that can become a hero of the next tier, a mythic shows neither, and the tutorials never offer the sale.
#include "battle/ui/canvas_hero_in_game_option.h"

#include <gtest/gtest.h>

#include "../board/board_fixture.h"
#include "battle/board/character_group.h"
#include "battle/flow/game_manager.h"
#include "battle/modifiers/legion_sold_modifier_pipeline.h"
#include "battle/modifiers/neutral_salvage_protocol_legion_sold_modifier_provider.h"
#include "battle/run/hero_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/rect.h"
#include "presentation/screens/ui_manager.h"

namespace emberwall {
namespace {

struct HeroOptionTest : ::testing::Test {
  testing::BoardField field;
  CanvasHeroInGameOption* options = UIManager::Ins().GetUI<CanvasHeroInGameOption>();
  ember::ui::Label* amount = nullptr;

  HeroOptionTest() {
    ember::Node& node = options->GetNode();
    options->tfContent = &node.AddChild("content");
    options->btnSell = &node.AddChild("btnSell").AddComponent<ember::ui::Button>();
    options->btnMerge = &node.AddChild("btnMerge").AddComponent<ember::ui::Button>();
    amount = &node.AddChild("amount").AddComponent<ember::ui::Label>();
    options->txtSellAmount = amount;
  }
  bool SellShown() const { return options->btnSell->GetNode().ActiveSelf(); }
  bool MergeShown() const { return options->btnMerge->GetNode().ActiveSelf(); }
};

TEST_F(HeroOptionTest, SellShowsTheRefundAndMergeNeedsThreeOfAKind) {
  GameManager::Ins().SetPlayModeForTesting(EGamePlayMode::Campaign);
  field.Fill("ash_squire", 2);
  CharacterGroup& cell = field.Cell(0);
  options->SetHeroInfo(cell);
  EXPECT_TRUE(SellShown());
  EXPECT_EQ(amount->Text(), "+" + std::to_string(cell.GetSellAmount()));
  EXPECT_FALSE(MergeShown()) << "two heroes do not merge";
  field.Fill("ash_squire", 1);
  options->SetHeroInfo(cell);
  EXPECT_TRUE(MergeShown());
}

// A tap on merge must merge: while a summon's third hero still flies to the cell the button is not offered,
// and it comes as soon as that hero lands, with the panel still open.
TEST_F(HeroOptionTest, MergeWaitsForTheHeroesStillFlyingToTheCell) {
  GameManager::Ins().SetPlayModeForTesting(EGamePlayMode::Campaign);
  field.Fill("ash_squire", 2);
  field.Summon("ash_squire");
  CharacterGroup& cell = field.Cell(0);
  ASSERT_TRUE(cell.CanMerge());
  UIManager::Ins().OpenUI<CanvasHeroInGameOption>();
  options->SetHeroInfo(cell);
  EXPECT_FALSE(MergeShown()) << "one of the three is still in flight";
  field.Step(1.5);
  ASSERT_TRUE(MergeShown()) << "it landed while the panel was open";
  options->OnClickMergeHero();
  EXPECT_EQ(field.roster->heroesSummoned.size(), 1u);
  EXPECT_EQ(field.roster->heroesSummoned[0]->GetTier(), HeroTier::Rare);
}

// A tower floor's cap on sales: the panel still shows the refund, but its sell button takes no tap once the
// floor's sales are used up, and takes them again on the next floor.
TEST_F(HeroOptionTest, TheSellButtonFollowsTheFloorsCapOnSales) {
  GameManager::Ins().SetPlayModeForTesting(EGamePlayMode::InfinityTower);
  auto cap = std::make_shared<NeutralSalvageProtocolLegionSoldModifierProvider>(2);
  LegionSoldModifierPipeline::Register(cap);
  struct Unhook {
    const ILegionSoldModifierProvider* provider;
    ~Unhook() { LegionSoldModifierPipeline::Unregister(provider); }
  } unhook{cap.get()};
  field.Fill("ash_squire", 2);
  CharacterGroup& cell = field.Cell(0);
  options->SetHeroInfo(cell);
  EXPECT_TRUE(options->btnSell->IsInteractable());
  cap->currentHeroSold = 2;
  options->SetHeroInfo(cell);
  EXPECT_TRUE(SellShown());
  EXPECT_FALSE(options->btnSell->IsInteractable()) << "two sold on this floor";
  cap->currentHeroSold = 0;
  options->SetHeroInfo(cell);
  EXPECT_TRUE(options->btnSell->IsInteractable());
}

TEST_F(HeroOptionTest, AMythicShowsNeitherAndTheTutorialsNeverSell) {
  GameManager::Ins().SetPlayModeForTesting(EGamePlayMode::Campaign);
  field.Fill("phoenix_queen", 1);
  options->SetHeroInfo(field.Cell(0));
  EXPECT_FALSE(SellShown());
  EXPECT_FALSE(MergeShown());
  GameManager::Ins().SetPlayModeForTesting(EGamePlayMode::Tutorial);
  field.Fill("cinder_scout", 1);
  options->SetHeroInfo(field.Cell(1));
  EXPECT_FALSE(SellShown());
}

TEST_F(HeroOptionTest, ThreeHeroesWithNothingToBecomeAreNeitherOfferedNorLostToAMerge) {
  GameManager::Ins().SetPlayModeForTesting(EGamePlayMode::Campaign);
  // The roster's only Rare template is the flame warden: take it away and a Common merge makes nothing.
  field.roster->heroPrefabs.erase(field.roster->heroPrefabs.begin() + 2);
  field.roster->Init();
  field.Fill("ash_squire", 3);
  CharacterGroup& cell = field.Cell(0);
  options->SetHeroInfo(cell);
  EXPECT_FALSE(MergeShown());
  field.roster->MergeHeroAtGroup(&cell);
  EXPECT_EQ(cell.GetHeroInGroupQueueCount(), 3);
}

// Over a cell the buttons must not reach into the hero's details card above the board: past the ceiling they
// hang below the cell, and they go back over it for a cell lower down.
TEST_F(HeroOptionTest, ButtonsNearTheTopOfTheBoardHangBelowTheCell) {
  GameManager::Ins().SetPlayModeForTesting(EGamePlayMode::Campaign);
  ember::Node& canvas = options->GetNode();
  if (!canvas.GetComponent<ember::ui::Rect>()) canvas.AddComponent<ember::ui::Rect>().size = {1080, 1920};
  auto& content = options->tfContent->AddComponent<ember::ui::Rect>();
  content.size = {420, 130};
  ember::Node& row = options->tfContent->AddChild("row");
  auto& row_rect = row.AddComponent<ember::ui::Rect>();
  row_rect.offset = {0, 150};
  options->tfButtonRow = &row;
  field.Fill("ash_squire", 1);
  CharacterGroup& cell = field.Cell(0);
  options->buttonsCeiling = -1e6f;
  options->SetHeroInfo(cell);
  EXPECT_LT(row_rect.offset.y, -content.size.y) << "below the cell";
  options->buttonsCeiling = 1e6f;
  options->SetHeroInfo(cell);
  EXPECT_EQ(row_rect.offset.y, 150) << "back over the cell, where the template puts them";
}

}  // namespace
}  // namespace emberwall
