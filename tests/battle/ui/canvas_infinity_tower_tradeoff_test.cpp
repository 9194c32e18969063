// The tower's trade-off choice: its offer, its locked cards, and the taps it refuses while cards turn over or
// after a choice, so that one offer gives one trade-off and one floor.
#include "battle/ui/canvas_infinity_tower_tradeoff.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "../flow/tower_run.h"
#include "config/infinity_tower_global_data_config.h"
#include "engine/render/atlas.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_system.h"
#include "foundation/object_pool.h"
#include "run_ui_fixture.h"

namespace emberwall {
namespace {

// Drives the trade-off choice of a tower run from the offer to the next floor, and the list of
// trade-offs already taken. The fixture starts the UI manager, then the run, and reports floor 1
// cleared, so each test begins with the choice open and its cards still turning over. Running a
// second of frames gets past that reveal. Taps go straight to Refresh and OnChoose, and the tests
// then compare the tower's taken ids, its refresh count and the level's floor.
struct CanvasInfinityTowerTradeoffTest : testing::RunUiFixture {
  std::unique_ptr<testing::TowerRun> run;
  InfinityTowerLevelManager* tower_level = nullptr;
  InfinityTowerManager* tower = nullptr;
  CanvasInfinityTowerTradeoff* screen = nullptr;

  CanvasInfinityTowerTradeoffTest() : RunUiFixture("tower") {
    if (const char* baked = std::getenv("EMBERWALL_ASSETS"))
      engine.Service<ember::ui::UiSystem>().AddAtlas(
          std::make_shared<ember::render::Atlas>(ember::render::Atlas::Load(baked, "ui")));
    testing::ShippedTemplates().Instantiate("Canvas/InGame/InfinityTowerTradeoff", shelf);
    testing::ShippedTemplates().Instantiate("Canvas/InGame/InfinityTowerTradeOffDescription", shelf);
    StartManager();
    run = std::make_unique<testing::TowerRun>(scene);
    run->StartService();
    tower_level = run->level;
    tower = run->tower;
    tower->PendingNextFloor();  // floor 1 cleared: the choice opens
    // The tower opened this screen in the call above, so it is fetched here, not opened.
    screen = manager->GetUI<CanvasInfinityTowerTradeoff>();
  }

  UIInfinityTowerTradeoff& Card(int i) { return *screen->tradeoffItems[static_cast<std::size_t>(i)]; }
  int Tappable() {
    int count = 0;
    // Each bool adds 0 or 1, so the count is 3 for an open offer and 0 while the cards turn over.
    for (int i = 0; i < 3; ++i) count += Card(i).IsInteractable();
    return count;
  }
  bool RefreshLive() { return screen->btnRefresh->IsInteractable(); }
};

TEST_F(CanvasInfinityTowerTradeoffTest, AnOfferPausesTheRunAndTakesNoTapUntilItsCardsHaveTurnedOver) {
  ASSERT_TRUE(manager->IsOpened<CanvasInfinityTowerTradeoff>());
  EXPECT_TRUE(GameManager::Ins().IsPaused());
  EXPECT_EQ(Tappable(), 0);
  EXPECT_FALSE(RefreshLive()) << "a refresh during the reveal would be spent on an offer not yet seen";
  // Called directly, past the disabled button, so the refusal has to come from Refresh itself. The
  // same goes for OnChoose below.
  screen->Refresh();
  EXPECT_EQ(tower->CurrentRefreshAmount(), 1) << "and a tap that slips through spends nothing";
  Card(0).OnChoose();
  EXPECT_TRUE(tower->TradeOffIds().empty()) << "a card still turning over cannot be taken";
  Frames(1);
  EXPECT_EQ(Tappable(), 3);
  EXPECT_TRUE(RefreshLive());
}

TEST_F(CanvasInfinityTowerTradeoffTest, ARefreshDrawsAgainAndItsRevealTakesNoTapEither) {
  Frames(1);
  // Spends the single refresh, 1 to 0, and the new reveal locks the cards in the same call, before
  // a frame has run.
  screen->Refresh();
  EXPECT_EQ(tower->CurrentRefreshAmount(), 0);
  EXPECT_EQ(Tappable(), 0) << "the new offer turns over first";
  Card(1).OnChoose();
  EXPECT_TRUE(tower->TradeOffIds().empty());
  Frames(1);
  EXPECT_EQ(Tappable(), 3);
  EXPECT_FALSE(RefreshLive()) << "no refresh is left";
}

TEST_F(CanvasInfinityTowerTradeoffTest, OneChoiceTakesOneTradeoffAndStartsOneFloor) {
  Frames(1);
  Card(2).OnChoose();
  ASSERT_EQ(tower->TradeOffIds().size(), 1u);
  // The card still holds its config after the choice, which is what lets the taken id be compared
  // with it.
  EXPECT_EQ(tower->TradeOffIds()[0], Card(2).DataConfig()->id);
  EXPECT_EQ(tower_level->CurrentFloor(), 2);
  EXPECT_FALSE(RefreshLive());
  // Card 0 was open to taps until the choice, so only the choice just made can be what refuses it.
  Card(0).OnChoose();
  screen->Refresh();
  EXPECT_EQ(tower->TradeOffIds().size(), 1u) << "a second tap after the choice takes nothing";
  EXPECT_EQ(tower_level->CurrentFloor(), 2);
  EXPECT_EQ(tower->CurrentRefreshAmount(), 1);
  Frames(1);
  EXPECT_FALSE(manager->IsOpened<CanvasInfinityTowerTradeoff>());
  EXPECT_FALSE(GameManager::Ins().IsPaused());
}

TEST_F(CanvasInfinityTowerTradeoffTest, CardsWithoutATradeoffAreLockedAndTheGrowthLocksOneMore) {
  const auto& rows = GlobalDataConfigLoader::Ins().InfinityTowerConfig()->tradeoffDataConfigs;
  Frames(1);
  // Written as i + 2 so that a short table cannot wrap the unsigned size. With 10 rows it covers
  // indices 0 to 7; the growth is passed over here and taken by its own call below.
  for (std::size_t i = 0; i + 2 < rows.size(); ++i)
    if (rows[i].id != "growth") tower->ActiveTradeoff(rows[i]);
  tower->ActiveTradeoff(*GlobalDataConfigLoader::Ins().InfinityTowerConfig()->GetTradeOffById("growth"));
  screen->SetupTradeOffs();  // two rows left, the growth taken
  Frames(1);
  // Three cards, less one with no row to show, less one locked by the growth, leaves 1.
  EXPECT_EQ(Tappable(), 1) << "the empty card is locked, and the growth locks one of the two";
  EXPECT_TRUE(Card(2).IsLocked());
  EXPECT_FALSE(RefreshLive()) << "a refresh needs more than three left";
}

TEST_F(CanvasInfinityTowerTradeoffTest, TheListShowsEachTakenTradeoffAndThePressedOnesTexts) {
  auto* list = manager->OpenUI<CanvasInfinityTowerTradeOffDescription>();
  ASSERT_NE(list, nullptr);
  list->Setup({});
  EXPECT_TRUE(list->ListTradeoff().empty());
  EXPECT_FALSE(list->goDesc->ActiveSelf()) << "no trade-off yet: no detail";
  EXPECT_TRUE(list->goEmpty->ActiveSelf());
  EXPECT_FALSE(list->goHint->ActiveSelf()) << "nothing to press";
  list->Setup({"doomsday", "growth"});
  ASSERT_EQ(list->ListTradeoff().size(), 2u);
  for (const auto& item : list->ListTradeoff())
    EXPECT_EQ(item->GetNode().Parent(), &list->poolTradeoffItem->GetNode()) << "each icon sits in the list";
  EXPECT_FALSE(list->goDesc->ActiveSelf());
  EXPECT_TRUE(list->goHint->ActiveSelf()) << "the empty panel asks for a press";
  // Index 1 is the growth, the second id given to Setup, so the text checked below belongs to the
  // pressed icon and not simply to the first.
  list->ListTradeoff()[1]->OnClickDescriptionButton.Invoke();
  EXPECT_TRUE(list->goDesc->ActiveSelf());
  EXPECT_FALSE(list->goHint->ActiveSelf());
  EXPECT_EQ(list->txtEle->text, "Neutral");
  list->Setup({"growth"});
  EXPECT_EQ(list->ListTradeoff().size(), 1u) << "a new list starts empty";
  // Paused by hand, so the check after the close cannot pass merely because the run was already
  // going.
  GameManager::Ins().SetPauseState(true);
  list->CloseDirectly();
  EXPECT_FALSE(GameManager::Ins().IsPaused()) << "closing the list resumes the run";
}

}  // namespace
}  // namespace emberwall
