/*
 * Puts heroes into a full BoardField and reads single cells back: who stands in the queue, on
 * which point and draw order, whether a merge is near, and what a sale or a lock changes. Heroes
 * come in through Fill and Summon, which choose the cell themselves, so the cell numbers expected
 * here follow from the order of the summons. Taking a hero from the front shifts the rest forward,
 * and the later checks of a test build on that state.
 */
#include "battle/board/character_group.h"

#include <gtest/gtest.h>

#include "battle/board/board_fixture.h"

namespace emberwall {
namespace {

using testing::BoardField;

// Points lie 0.1 apart to the right of the cell's own position. A trio uses points 3 to 5 and a
// pair points 1 and 2, so the last of three heroes stands 0.5 from the centre.
ember::Vec2 PointOf(const CharacterGroup& cell, int point) {
  return BoardField::CellPosition(cell.GroupId()) + ember::Vec2(0.1f * static_cast<float>(point), 0);
}

TEST(CharacterGroupTest, ThreeOfAKindStandOnTheirPointsInRisingOrderAndLeaveFromTheFront) {
  BoardField field;
  field.Fill("ash_squire", 3);
  CharacterGroup& cell = field.Cell(0);
  ASSERT_EQ(cell.GetHeroInGroupQueueCount(), 3) << "copies of one template share a cell";
  EXPECT_TRUE(cell.IsFull());
  EXPECT_TRUE(cell.CanMerge());
  EXPECT_FALSE(cell.HasPotentialToMerge(HeroTier::Common));
  const int start = cell.StartingHeroLayerOrder();
  EXPECT_EQ(start, 100);
  // Starting orders are 10 apart from one cell to the next, so a full cell's 100 to 102 stays
  // below its neighbour's 110.
  EXPECT_EQ(field.Cell(1).StartingHeroLayerOrder(), 110);
  for (int i = 0; i < 3; ++i) {
    HeroBase& hero = *cell.HeroInGroupQueue()[static_cast<std::size_t>(i)];
    EXPECT_EQ(hero.OrderLayer(), start + i);
    EXPECT_EQ(hero.GetNode().WorldPosition(), PointOf(cell, 3 + i));
    EXPECT_EQ(hero.CharacterGroupId(), 0);
  }

  const int kind = cell.HeroInstanceId();
  // Kept before the take, because the queue then shifts and this hero moves from index 1 to index
  // 0.
  HeroBase* second = cell.HeroInGroupQueue()[1].Get();
  HeroBase* taken = cell.TakeHeroFromGroup();
  ASSERT_NE(taken, nullptr);
  EXPECT_EQ(cell.HeroRepresentative(), second);
  EXPECT_EQ(cell.HeroInstanceId(), kind);
  EXPECT_FALSE(cell.CanMerge());
  EXPECT_TRUE(cell.HasPotentialToMerge(HeroTier::Common));
  EXPECT_EQ(second->GetNode().WorldPosition(), PointOf(cell, 1)) << "two heroes stand on points 1 and 2";
  EXPECT_EQ(cell.HeroInGroupQueue()[1]->GetNode().WorldPosition(), PointOf(cell, 2));

  // One copy of three is left, which counts as the lower potential and no longer as the ordinary
  // one.
  cell.TakeHeroFromGroup();
  EXPECT_TRUE(cell.HasLowerPotentialToMerge(HeroTier::Common));
  EXPECT_FALSE(cell.HasPotentialToMerge(HeroTier::Common));
}

TEST(CharacterGroupTest, ALegendFillsACellAloneAndAnotherKindIsTurnedAway) {
  BoardField field;
  field.Fill("sun_oracle", 2);
  EXPECT_EQ(field.Cell(0).GetHeroInGroupQueueCount(), 1);
  EXPECT_EQ(field.Cell(1).GetHeroInGroupQueueCount(), 1) << "a second Legend opens a cell of its own";
  EXPECT_TRUE(field.Cell(0).IsFull());
  EXPECT_FALSE(field.Cell(0).CanMerge());

  // The two Legends hold cells 0 and 1, so the squire opens cell 2 before it is offered to cell 0
  // by hand.
  HeroBase* squire = field.Summon("ash_squire");
  ASSERT_NE(squire, nullptr);
  EXPECT_EQ(squire->CharacterGroupId(), 2);
  field.Cell(0).AddCharToGroup(*squire);
  EXPECT_EQ(field.Cell(0).GetHeroInGroupQueueCount(), 1) << "a hero of another kind is ignored";
}

TEST(CharacterGroupTest, SellingTheOnlyHeroAnnouncesItWhileItStillStandsAndEmptiesTheCell) {
  BoardField field;
  HeroBase* hero = field.Summon("flame_warden");
  ASSERT_NE(hero, nullptr);
  CharacterGroup& cell = field.Cell(0);
  bool was_standing = false;
  EventDispatcher::Handle listener =
      EventDispatcher::Instance().RegisterListener(EventID::PreSellHero, [&](const std::any& payload) {
        // The pointer form of any_cast gives null for another payload type instead of throwing, so
        // a wrong payload leaves was_standing false, just as a missing event does.
        if (const auto* sold = std::any_cast<ember::Ref<HeroBase>>(&payload))
          was_standing = *sold && !(*sold)->GetNode().IsDestroying();
      });
  HeroBase* sold = cell.SellHero();
  // The listener captures a local by reference, so it has to go before this test returns.
  EventDispatcher::Instance().RemoveListener(EventID::PreSellHero, listener);
  EXPECT_EQ(sold, hero);
  EXPECT_TRUE(was_standing);
  EXPECT_EQ(sold->Id(), "flame_warden") << "the sold hero stays readable until the frame ends";
  EXPECT_TRUE(cell.IsEmpty());
  // Unlike a cell that still holds a copy, an emptied cell forgets its kind and goes back to -1.
  EXPECT_EQ(cell.HeroInstanceId(), -1);
  EXPECT_FALSE(cell.IsStatusLocked());
  EXPECT_EQ(cell.SellHero(), nullptr);
}

TEST(CharacterGroupTest, ALockedCellKeepsItsBackgroundWhileOthersSwitchTheirs) {
  BoardField field;
  field.Cell(4).LockCharacterGroup();
  EXPECT_TRUE(field.Cell(4).goLock->ActiveSelf());
  field.slots->ToggleCgPreSelect(true);
  EXPECT_TRUE(field.Cell(0).goSelectedBg->ActiveSelf());
  field.slots->ToggleCgPreSelect(false);
  EXPECT_FALSE(field.Cell(0).goSelectedBg->ActiveSelf());
  EXPECT_TRUE(field.Cell(4).goSelectedBg->ActiveSelf());
}

}  // namespace
}  // namespace emberwall
