// How a hero's star row looks. The row has a few slots (five); the first round of stars fills them in the
// normal look, the second turns them enhanced one by one while the rest keep the normal look. One slot may
// blink between its look and the next star's to preview an affordable star.
#pragma once

#include <vector>

#include "engine/data/enum.h"

namespace emberwall {

EMBER_ENUM(UIStarType, Inactive = 0, Normal = 1, Enhanced = 2)

struct StarSlotLook {
  bool visible = false;
  UIStarType currentType = UIStarType::Inactive;
  UIStarType hintType = UIStarType::Inactive;  // differs from currentType on the slot that blinks
};

// The parts of the drawing, `stars_per_round` being the stars that fill the slots once:
// the slots lit in the current round (0 below star 1, a full round at its end);
int GetActiveStarCount(int current_star, int stars_per_round);
// the slot that previews `hint_star`, or -1 (no preview, past the maximum, or beyond the visible slots);
int GetHintStarIndex(int hint_star, int max_star, int visible_count, int stars_per_round);
// slot `index`'s look: lit slots normal in the first round and enhanced in the second, the rest empty or
// normal;
UIStarType GetStarType(int index, int active_count, int current_star, int stars_per_round);
// the preview's look;
UIStarType GetHintStarType(int hint_star, int stars_per_round);
// the slot the next star fills, or -1 at the maximum or beyond the visible slots.
int GetNextStarIndex(int current_star, int max_star, int visible_count, int stars_per_round);

// `hint_star` 0 means no preview.
std::vector<StarSlotLook> LayOutStarRow(int current_star, int max_star, int hint_star, int slot_count,
                                        int stars_per_round);

}  // namespace emberwall
