/*
 * Checks the cells as a set: the neighbours and rows of an 18-cell grid six cells wide, the cell a
 * new hero is sent to, the topping up of locks, and the hero a merge would like next. Each test
 * fills a BoardField first and then asks the grid or the slot manager, so the expected ids rest on
 * the order of filling. A locked cell is passed over both as a place for a new hero and as a
 * candidate for a merge.
 */
#include "battle/board/slot_manager.h"

#include <gtest/gtest.h>

#include "battle/board/board_fixture.h"

namespace emberwall {
namespace {

using testing::BoardField;

std::vector<int> Ids(const std::vector<ember::Ref<CharacterGroup>>& cells) {
  std::vector<int> ids;
  for (const auto& cell : cells) ids.push_back(cell->GroupId());
  return ids;
}

TEST(SlotManagerTest, TheGridNamesNeighboursInItsFixedOrders) {
  BoardField field;
  // Legends stand alone, so 18 of them occupy the whole board and no neighbour is left out for
  // being empty.
  field.Fill("sun_oracle", 18);
  struct Case {
    int id;
    bool diagonals;
    std::vector<int> expected;
  };
  // The order is id - 6, id + 6, id - 1, id + 1, then the diagonals id - 7, id - 5, id + 5, id +
  // 7. Neighbours across an edge drop out, so cell 0 keeps 6, 1 and 7, and ids off the board give
  // an empty list.
  for (const Case& c : std::vector<Case>{{7, false, {1, 13, 6, 8}},
                                         {7, true, {1, 13, 6, 8, 0, 2, 12, 14}},
                                         {0, false, {6, 1}},
                                         {0, true, {6, 1, 7}},
                                         {17, false, {11, 16}},
                                         {17, true, {11, 16, 10}},
                                         {18, true, {}},
                                         {-1, false, {}}}) {
    EXPECT_EQ(Ids(field.grid->GetNeighborsNotEmpty(c.id, c.diagonals)), c.expected) << "cell " << c.id;
  }
  const std::vector<ember::Ref<CharacterGroup>> exclude{field.Cell(1)};
  EXPECT_EQ(Ids(field.grid->GetNeighborsExcept(0, &exclude, false)), (std::vector<int>{6}));
  // 7 is 1 * 6 + 1, so it is row 1 and column 1, both counted from 0.
  EXPECT_EQ(field.grid->IdToRc(7), (std::pair{1, 1}));
  EXPECT_EQ(Ids(field.grid->GetRow(2)), (std::vector<int>{12, 13, 14, 15, 16, 17}));
  // Past the last row the grid returns an empty list but the cache returns null, so a caller of
  // the cached form has to test the pointer.
  EXPECT_TRUE(field.grid->GetRow(3).empty());
  EXPECT_EQ(field.slots->TryGetCachedRow(3), nullptr);
  ASSERT_NE(field.slots->TryGetCachedRow(1), nullptr);
  EXPECT_EQ(Ids(*field.slots->TryGetCachedRow(1)), (std::vector<int>{6, 7, 8, 9, 10, 11}));
}

TEST(SlotManagerTest, ANewHeroJoinsItsKindBeforeAnEarlierEmptyCellUnlessThatCellIsHeld) {
  BoardField field;
  field.Fill("sun_oracle", 5);  // cells 0 to 4
  field.Fill("ash_squire", 2);  // cell 5
  // Four earlier cells fall empty, so choosing cell 5 shows that kind goes before position.
  field.roster->RemoveAllHeroesAtGroups({field.Cell(0), field.Cell(1), field.Cell(2), field.Cell(3)});
  const int squire = field.Prefab("ash_squire")->InstanceId;
  EXPECT_EQ(field.slots->GetGroupCanPutHero(squire), &field.Cell(5));
  field.Cell(5).LockCharacterGroup();
  EXPECT_EQ(field.slots->GetGroupCanPutHero(squire), &field.Cell(0));
}

TEST(SlotManagerTest, RandomLocksTopUpToTheTargetAndNeverUnlock) {
  BoardField field;
  field.Cell(9).LockCharacterGroup();
  // The target includes the cell already locked, so only two more are added. They are drawn at
  // random, which is why the test counts locks and does not name cells.
  field.slots->LockRandomCharacterGroups(3);
  auto locked = [&] {
    int count = 0;
    for (int id = 0; id < 18; ++id) count += field.Cell(id).IsLocked();
    return count;
  };
  EXPECT_EQ(locked(), 3);
  EXPECT_TRUE(field.Cell(9).IsLocked());
  // Three locks already exceed a target of 2, so nothing changes.
  field.slots->LockRandomCharacterGroups(2);
  EXPECT_EQ(locked(), 3);
}

TEST(SlotManagerTest, ThePreferredHeroForAMergeComesFromTheCellClosestToOne) {
  // Cell 0 comes first by id but is two copies short of three, while cell 1 lacks only one.
  BoardField field;
  field.Fill("cinder_scout", 1);  // cell 0: one Common
  field.Fill("ash_squire", 2);    // cell 1: two of another Common
  field.Fill("magma_brute", 1);   // cell 2
  EXPECT_EQ(field.slots->GetPotentialHeroIdToMerge(HeroTier::Common), "ash_squire");
  EXPECT_EQ(field.slots->GetPotentialHeroIdToMerge(HeroTier::Epic), "magma_brute");
  EXPECT_FALSE(field.slots->GetPotentialHeroIdToMerge(HeroTier::Legend));
  field.Cell(1).LockCharacterGroup();
  EXPECT_EQ(field.slots->GetPotentialHeroIdToMerge(HeroTier::Common), "cinder_scout")
      << "a locked cell is skipped";
  EXPECT_EQ(field.slots->FindMergeableCharacterGroup(), nullptr);
}

}  // namespace
}  // namespace emberwall
