/*
 * Checks how star counts become the looks of a row of slots, and which slot the next star goes to.
 * Picture turns the result of LayOutStarRow into a short string, so a table case reads as a
 * drawing of the row and a failure prints two drawings to compare. Both tested functions take
 * plain numbers, so no engine or scene is built.
 */
#include "presentation/widgets/star_row_layout.h"

#include <gtest/gtest.h>

#include <string>

namespace emberwall {
namespace {

// One letter a slot: - hidden, o inactive, n normal, e enhanced; a blinking slot shows both, "n>e".
std::string Picture(int current, int max, int hint) {
  std::string picture;
  for (const StarSlotLook& slot : LayOutStarRow(current, max, hint, 5, 5)) {
    auto letter = [](UIStarType type) {
      return type == UIStarType::Enhanced ? 'e' : type == UIStarType::Normal ? 'n' : 'o';
    };
    if (!picture.empty()) picture += ' ';
    if (!slot.visible) {
      picture += '-';
      continue;
    }
    picture += letter(slot.currentType);
    if (slot.hintType != slot.currentType) picture += std::string(">") + letter(slot.hintType);
  }
  return picture;
}

TEST(StarRowLayoutTest, TwoRoundsOverFiveSlots) {
  struct Case {
    int current, max, hint;
    const char* picture;
  };
  // Seven stars over five slots fill the row once and leave two for the second round, so two slots
  // are enhanced and three normal. Slots past the maximum are hidden, and a hint above the
  // maximum, 5 of 4, changes nothing.
  for (const Case& c : {
           Case{0, 10, 0, "o o o o o"},
           Case{5, 10, 0, "n n n n n"},
           Case{7, 10, 0, "e e n n n"},
           Case{10, 10, 0, "e e e e e"},
           Case{2, 3, 0, "n n o - -"},
           Case{7, 10, 8, "e e n>e n n"},
           Case{4, 10, 5, "n n n n o>n"},
           Case{4, 4, 5, "n n n n -"},
       }) {
    EXPECT_EQ(Picture(c.current, c.max, c.hint), c.picture)
        << c.current << "/" << c.max << " hint " << c.hint;
  }
}

TEST(StarRowLayoutTest, TheNextStarsSlot) {
  EXPECT_EQ(GetNextStarIndex(0, 10, 5, 5), 0);
  EXPECT_EQ(GetNextStarIndex(7, 10, 5, 5), 2) << "the second round fills the slots again";
  EXPECT_EQ(GetNextStarIndex(10, 10, 5, 5), -1) << "at the maximum";
  // Star index 3 falls outside a row of three visible slots, 0 to 2.
  EXPECT_EQ(GetNextStarIndex(3, 4, 3, 5), -1) << "beyond the visible slots";
  // A round size of zero gives -1 instead of a division by zero.
  EXPECT_EQ(GetNextStarIndex(1, 10, 5, 0), -1);
}

}  // namespace
}  // namespace emberwall
