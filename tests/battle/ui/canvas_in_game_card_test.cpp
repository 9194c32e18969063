// The card choice pauses the run while cards turn over, takes exactly one card, and closes at once when there
// is nothing to take.
#include "battle/ui/canvas_in_game_card.h"

#include <gtest/gtest.h>

#include "battle/flow/game_manager.h"
#include "battle/run/in_game_card_manager.h"
#include "battle/ui/ui_hold_area.h"
#include "battle/ui/ui_in_game_card.h"
#include "config/in_game_card_global_data_config.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/skeleton_graphic.h"
#include "presentation/widgets/localize_string_event.h"
#include "run_ui_fixture.h"

namespace emberwall {
namespace {

// The fixture opens the screen without an offer; each test makes its own through SetupCards, which
// is where the pause and the reveal begin.
struct CanvasInGameCardTest : testing::RunUiFixture {
  CanvasInGameCard* screen = nullptr;

  CanvasInGameCardTest() {
    CanvasInGameCard& made = AddTemplate<CanvasInGameCard>();
    ember::Node& node = made.GetNode();
    // Four slots against offers of three leave one slot over, which must stay hidden.
    for (int i = 0; i < 4; ++i) made.cards.emplace_back(&AddCard(node, "card" + std::to_string(i)));
    made.imgCardTierFrame = &AddImage(node, "frame");
    made.txtCardTierLse = &node.AddChild("tier").AddComponent<LocalizeStringEvent>();
    made.btnHide = &node.AddChild("hide").AddComponent<UIHoldArea>();
    made.btnRefresh = &node.AddChild("refresh").AddComponent<ember::ui::Button>();
    made.btnRefreshDisabled = &node.AddChild("refreshOff").AddComponent<ember::ui::Button>();
    made.canvasGroup = &node.AddChild("group").AddComponent<ember::ui::CanvasGroup>();
    made.tfAnimation = &node.AddChild("anim");
    made.sgPickCard = &node.AddChild("pick").AddComponent<ember::ui::SkeletonGraphic>();
    made.cardTierFrames = {"f/common", "f/rare", "f/epic", "f/legend"};
    // The tests' waits depend on these delays. Three cards at 0.1 s each are shown within
    // Frames(0.35), and Frames(0.3) outlasts the 0.2 s before the screen hides. Longer delays here
    // need longer waits there.
    made.timeDelayShowCard = 0.1f;
    made.delayHideCanvas = 0.2f;
    StartManager();
    InGameCardManager::Ins();
    screen = manager->OpenUI<CanvasInGameCard>();
  }

  // The button and the face parts sit under a separate root, so a face can be switched off while
  // its card node stays active. The test of the next offer relies on that difference.
  static UIInGameCard& AddCard(ember::Node& parent, const std::string& name) {
    ember::Node& node = parent.AddChild(name);
    UIInGameCard& card = node.AddComponent<UIInGameCard>();
    ember::Node& root = node.AddChild("root");
    card.tfRoot = &root;
    card.btnChoose = &root.AddComponent<ember::ui::Button>();
    card.imgBanner = &AddImage(root, "banner");
    card.imgIcon = &AddImage(root, "icon");
    card.imgTitle = &AddImage(root, "title");
    card.txtName = &AddLabel(root, "name");
    card.txtDescription = &AddLabel(root, "description");
    return card;
  }

  // The ids are looked up in the loaded card config, so an offer can only use ids that the
  // fixture's table contains.
  CanvasInGameCard::CardList Offer(std::vector<std::string> ids) {
    return GlobalDataConfigLoader::Ins().InGameCardConfig()->GetCardDataConfigsByIds(ids);
  }
  UIInGameCard& Card(int i) { return *screen->cards[i]; }
  int Tappable() {
    int count = 0;
    // A card counts only if its slot is active and its button takes taps, so a hidden slot adds
    // nothing even when its button is enabled.
    for (auto& card : screen->cards) count += card->GetNode().ActiveSelf() && card->IsInteractable();
    return count;
  }
};

TEST_F(CanvasInGameCardTest, AnOfferPausesTheRunAndItsCardsTurnOverOneByOneInRealTime) {
  screen->SetupCards(Offer({"c1", "c2", "c3"}));
  EXPECT_TRUE(GameManager::Ins().IsPaused());
  EXPECT_FALSE(Card(3).GetNode().ActiveSelf()) << "a slot beyond the offer stays hidden";
  EXPECT_EQ(Card(0).DataConfig()->id, "c1");
  EXPECT_EQ(Tappable(), 0) << "nothing can be taken while the cards turn over";
  Frames(0.35);
  EXPECT_TRUE(screen->IsShowedAllCards()) << "the reveal runs while the game's clock stands still";
  EXPECT_EQ(Tappable(), 3);
}

TEST_F(CanvasInGameCardTest, AnEmptyOfferOrAnEndedLevelClosesTheScreenAtOnceWithoutPausing) {
  screen->SetupCards({});
  EXPECT_FALSE(screen->GetNode().ActiveSelf());
  EXPECT_FALSE(GameManager::Ins().IsPaused());

  // The empty offer has closed the screen, so it is opened again. This time the offer is full,
  // which leaves the ended level as the only reason to close.
  screen = manager->OpenUI<CanvasInGameCard>();
  level.EndLevel(ELevelStatus::Lose);
  screen->SetupCards(Offer({"c1", "c2", "c3"}));
  EXPECT_FALSE(screen->GetNode().ActiveSelf());
  EXPECT_FALSE(GameManager::Ins().IsPaused());
}

TEST_F(CanvasInGameCardTest, APickTakesOneCardClosesResumesAndRunsTheEndActionOnce) {
  screen->SetupCards(Offer({"c1", "c2", "c3"}));
  Frames(0.35);
  Card(1).OnClickChooseCard();
  int ended = 0;
  // Setting the action after the click is still in time, because the click only starts the closing
  // and the action runs once the 0.2 s delay is over.
  screen->SetOnEndActionSelectedCard([&] { ++ended; });
  EXPECT_EQ(Tappable(), 0) << "the other cards cannot be taken as well";
  EXPECT_EQ(screen->SelectedCard.Get(), &Card(1));
  // The effect is already there before any frame has run: the card is taken at the click, not when
  // the screen closes.
  EXPECT_EQ(InGameCardManager::Ins().GetAllCardEffect().size(), 1u);
  Frames(0.3);
  EXPECT_FALSE(screen->GetNode().ActiveSelf());
  EXPECT_FALSE(GameManager::Ins().IsPaused());
  EXPECT_EQ(ended, 1);
}

// The faces of the cards not taken shrink away and switch off; the next offer used to show only the card
// taken last time, and a player could pick nothing else.
TEST_F(CanvasInGameCardTest, TheNextOfferShowsEveryCardAgainAfterAPick) {
  screen->SetupCards(Offer({"c1", "c2", "c3"}));
  Frames(0.35);
  Card(1).OnClickChooseCard();
  Frames(0.3);
  ASSERT_FALSE(screen->GetNode().ActiveSelf());
  for (int i : {0, 2}) Card(i).tfRoot->SetActive(false);  // as the shipped hide leaves them

  screen = manager->OpenUI<CanvasInGameCard>();
  screen->SetupCards(Offer({"c1", "c2", "c3"}));
  Frames(0.35);
  // The whole parent chain is asked, since an active face under a hidden slot or a closed screen
  // could not be seen either.
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(Card(i).tfRoot->ActiveInHierarchy()) << "card " << i;
  EXPECT_EQ(Tappable(), 3);
}

// A refresh in the middle of the reveal used to leave the first reveal running: it switched the cards on
// again after a pick, and a second card could be taken.
TEST_F(CanvasInGameCardTest, ARefreshDuringTheRevealReplacesItAndAPickEndsIt) {
  screen->SetupCards(Offer({"c1", "c2", "c3"}));
  // Half of the 0.1 s delay, so the first reveal is still under way when the refresh comes.
  Frames(0.05);
  screen->RefreshCards();
  Frames(0.05);
  // The handler is called directly, so the pick lands in the middle of the second reveal without
  // waiting for the button to be enabled.
  Card(0).OnClickChooseCard();
  // The check is made after every frame and not once at the end, because a leftover reveal could
  // switch a card on at any point in between.
  for (int frame = 0; frame < 12; ++frame) {
    Frame();
    ASSERT_EQ(Tappable(), 0) << "frame " << frame;
  }
  EXPECT_EQ(InGameCardManager::Ins().RefreshStage(), ERefreshPriority::Ads)
      << "the table's one free refresh is used up; the ad refreshes come next";
}

TEST_F(CanvasInGameCardTest, HoldingThePeekButtonShowsTheBattleThroughTheScreen) {
  screen->SetupCards(Offer({"c1", "c2", "c3"}));
  Frame();
  screen->btnHide->OnPointerDown({});
  // No frame runs between press and check, so the screen must vanish and return at once. It goes
  // through the group's alpha alone.
  EXPECT_EQ(screen->canvasGroup->alpha, 0);
  screen->btnHide->OnPointerUp({});
  EXPECT_EQ(screen->canvasGroup->alpha, 1);
}

}  // namespace
}  // namespace emberwall
