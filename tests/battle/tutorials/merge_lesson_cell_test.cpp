// The merge lesson's cell on a slow device: the last spin's third hero is still on its trail when the
// lesson's delay is over, and the guide must wait for it rather than find no cell and give the lesson up.
// The board lesson likewise waits until no hero is left on a trail.
#include "battle/tutorials/merge_lesson_cell.h"

#include <gtest/gtest.h>

#include "../board/board_fixture.h"

namespace emberwall {
namespace {

using testing::BoardField;

TEST(MergeLessonCell, ACellIsPointedAtOnlyOnceItsLastHeroHasLandedAndUntilThenTheLessonWaits) {
  BoardField field;
  EXPECT_EQ(FindLandedMergeableCell(*field.slots), nullptr);
  EXPECT_FALSE(IsMergeStillLanding(*field.slots, nullptr)) << "an empty board with idle reels brings nothing";
  field.Fill("cinder_scout", 2);
  EXPECT_FALSE(IsMergeStillLanding(*field.slots, nullptr)) << "two of a kind cannot merge";
  field.Summon("cinder_scout");  // the spin's third hero, still flying
  EXPECT_EQ(FindLandedMergeableCell(*field.slots), nullptr);
  EXPECT_TRUE(IsMergeStillLanding(*field.slots, nullptr));
  field.Step(BoardField::kTrailLands);
  EXPECT_EQ(FindLandedMergeableCell(*field.slots), &field.Cell(0));
}

TEST(MergeLessonCell, TheBoardHasSettledOnlyOnceNoHeroIsLeftOnItsTrail) {
  BoardField field;
  EXPECT_FALSE(IsSpinStillLanding(*field.slots, nullptr)) << "an empty board with idle reels";
  field.Fill("cinder_scout", 1);
  EXPECT_FALSE(IsSpinStillLanding(*field.slots, nullptr)) << "heroes in place";
  field.Summon("cinder_scout");  // a spin's hero, flying to a cell that cannot merge yet
  EXPECT_TRUE(IsSpinStillLanding(*field.slots, nullptr));
  EXPECT_FALSE(IsMergeStillLanding(*field.slots, nullptr)) << "the merge lesson's rule would not wait for it";
  field.Step(BoardField::kTrailLands);
  EXPECT_FALSE(IsSpinStillLanding(*field.slots, nullptr));
}

}  // namespace
}  // namespace emberwall
