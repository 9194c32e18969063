/*
 * Plays a finger on the board: a press selects a cell, a drag disables its heroes and lights up
 * the possible targets, and a release swaps, moves or gives the heroes back. Most tests call the
 * input handler directly with a cell's position, while one sends touches through the UI input and
 * engine frames. Each test starts from one squire in cell 0 and two wardens in cell 1, and a drag
 * or release only makes sense after the press that selects.
 */
#include "battle/board/hero_board_manager.h"

#include <gtest/gtest.h>

#include "battle/board/board_fixture.h"
#include "engine/ui/ui_input.h"

namespace emberwall {
namespace {

using testing::BoardField;

// An empty cell answers false, so the check cannot pass merely because the heroes have left.
bool AllDisabled(const CharacterGroup& cell) {
  for (const auto& hero : cell.HeroInGroupQueue()) {
    if (!hero->IsBeingDisabled()) return false;
  }
  return !cell.IsEmpty();
}

// An empty cell passes here, which is why the tests that use it also check the cell's hero count.
bool NoneDisabled(const CharacterGroup& cell) {
  for (const auto& hero : cell.HeroInGroupQueue()) {
    if (hero->IsBeingDisabled()) return false;
  }
  return true;
}

class HeroBoardManagerTest : public ::testing::Test {
 protected:
  // The order of the calls fixes the ids: the wardens are of another kind than the squire, so they
  // open the next cell and share it.
  HeroBoardManagerTest() {
    field.Fill("ash_squire", 1);    // cell 0
    field.Fill("flame_warden", 2);  // cell 1
  }
  void Press(int id) { field.input->HandleInputDown(BoardField::CellPosition(id), false); }
  void Drag(int id) { field.input->HandleInputDrag(BoardField::CellPosition(id), false); }
  void Release(int id, bool overUi = false) {
    field.input->HandleInputUp(BoardField::CellPosition(id), overUi);
  }

  BoardField field;
};

TEST_F(HeroBoardManagerTest, DraggingOntoAnOccupiedCellExchangesTheTwoWithoutMerging) {
  Press(0);
  EXPECT_EQ(field.input->SelectCg(), &field.Cell(0));
  EXPECT_TRUE(field.input->tfPreviewAttack->ActiveSelf());
  // A scale of 8 stands for a squire's range of 4.
  EXPECT_FLOAT_EQ(field.input->tfPreviewAttack->Scale().x, 8) << "the circle's diameter is twice the range";
  Drag(1);
  EXPECT_TRUE(AllDisabled(field.Cell(0)));
  EXPECT_TRUE(field.ray->ActiveSelf());
  EXPECT_FLOAT_EQ(field.ray->Scale().x, 2) << "the ray spans the two cells";
  EXPECT_TRUE(field.Cell(1).goPreSelect->ActiveSelf());
  EXPECT_TRUE(field.Cell(5).goSelectedBg->ActiveSelf()) << "every cell shows where a drop may go";
  Release(1);

  EXPECT_EQ(field.Cell(0).GetHeroInGroupQueueCount(), 2);
  EXPECT_EQ(field.Cell(0).HeroRepresentative()->id, "flame_warden");
  EXPECT_EQ(field.Cell(1).GetHeroInGroupQueueCount(), 1);
  EXPECT_EQ(field.Cell(1).HeroRepresentative()->id, "ash_squire");
  // The swap has to update the cell id kept by each hero as well as the two queues.
  EXPECT_EQ(field.Cell(0).HeroInGroupQueue()[0]->CharacterGroupId(), 0);
  EXPECT_FALSE(field.ray->ActiveSelf());
  EXPECT_FALSE(field.Cell(5).goSelectedBg->ActiveSelf());
  EXPECT_TRUE(field.input->IsMarkerMoving());
  // The step is twice the 0.2 s the marker needs, so it has come to rest on the cell its heroes
  // went to.
  field.Step(0.4);
  EXPECT_FALSE(field.input->IsMarkerMoving()) << "10 units a second cover the 2 units within 0.2 s";
  EXPECT_EQ(field.input->tfTemp->WorldPosition(), BoardField::CellPosition(1));
}

TEST_F(HeroBoardManagerTest, DraggingOntoAnEmptyCellMovesEveryHeroThere) {
  Press(1);
  Drag(5);
  Release(5);
  EXPECT_TRUE(field.Cell(1).IsEmpty());
  EXPECT_EQ(field.Cell(1).HeroInstanceId(), -1);
  ASSERT_EQ(field.Cell(5).GetHeroInGroupQueueCount(), 2);
  // The cell id changes with the release while the bodies are still on their way, so a hero's id
  // and its position can disagree for a while.
  for (const auto& hero : field.Cell(5).HeroInGroupQueue()) {
    EXPECT_EQ(hero->CharacterGroupId(), 5);
    EXPECT_TRUE(hero->IsMoving()) << "the heroes walk to their new points";
  }
}

// Whichever way a drag ends without moving anyone, the selected heroes fight again and the drag's marks go.
TEST_F(HeroBoardManagerTest, ADragThatEndsWithoutAMoveGivesTheHeroesBack) {
  // Locked for the second case below; the other two never touch cell 2.
  field.Cell(2).LockCharacterGroup();
  struct Case {
    const char* name;
    int releaseOn;
    bool overUi;
  };
  // Each round drags over cell 1 first, so there are disabled heroes and marks to undo. The first
  // case releases on cell 1 itself, where the drop would swap the two cells if the UI flag did not
  // prevent it.
  for (const Case& c : {Case{"over blocking UI", 1, true}, Case{"over a locked cell", 2, false},
                        Case{"back on its own cell", 0, false}}) {
    Press(0);
    Drag(1);
    ASSERT_TRUE(AllDisabled(field.Cell(0))) << c.name;
    Release(c.releaseOn, c.overUi);
    EXPECT_TRUE(NoneDisabled(field.Cell(0))) << c.name;
    EXPECT_FALSE(field.ray->ActiveSelf()) << c.name;
    EXPECT_FALSE(field.Cell(1).goPreSelect->ActiveSelf()) << c.name;
    EXPECT_EQ(field.input->HoveringCg(), nullptr) << c.name;
    EXPECT_EQ(field.Cell(0).GetHeroInGroupQueueCount(), 1) << c.name << ": nothing moved";
    // Ends the selection so that the next round's press starts from the same state.
    field.input->DeselectHero();
  }
}

TEST_F(HeroBoardManagerTest, ADragCutShortByATutorialStepStillGivesTheHeroesBack) {
  Press(0);
  Drag(1);
  // The block falls between drag and release. From here the test no longer calls the handler: a
  // whole new touch goes through the UI input with a frame after each half, so the heroes must be
  // given back during those frames, although input is blocked.
  field.input->IsBlocked = true;
  ember::ui::UiInput& finger = ember::Engine::Current().Service<ember::ui::UiInput>();
  ember::window::InputEvent touch;
  touch.position = {5, 5};
  touch.type = ember::window::InputType::PointerDown;
  finger.Dispatch(touch);
  field.Frame();
  touch.type = ember::window::InputType::PointerUp;
  finger.Dispatch(touch);
  field.Frame();
  EXPECT_TRUE(NoneDisabled(field.Cell(0)));
  EXPECT_FALSE(field.ray->ActiveSelf());
  EXPECT_EQ(field.Cell(0).GetHeroInGroupQueueCount(), 1);
}

TEST_F(HeroBoardManagerTest, APressOffTheBoardOrOnAnEmptyCellEndsTheSelection) {
  Press(0);
  // Cell 7 holds nobody, since the fixture fills only cells 0 and 1.
  Press(7);
  EXPECT_EQ(field.input->SelectCg(), nullptr);
  EXPECT_FALSE(field.input->tfPreviewAttack->ActiveSelf());
  // Selects again, so that the null after the next press shows that a press off the board ends a
  // selection too.
  Press(1);
  field.input->HandleInputDown({-50, 50}, false);
  EXPECT_EQ(field.input->SelectCg(), nullptr);
  // Nothing is selected now and cell 1 does hold heroes, so only the UI flag can explain why the
  // selection stays null.
  field.input->HandleInputDown(BoardField::CellPosition(1), true);
  EXPECT_EQ(field.input->SelectCg(), nullptr) << "a press over blocking UI never reaches the board";
}

}  // namespace
}  // namespace emberwall
