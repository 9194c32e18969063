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

// `stars_per_round` stars fill the slots once; `hint_star` 0 means no preview.
std::vector<StarSlotLook> LayOutStarRow(int current_star, int max_star, int hint_star, int slot_count,
                                        int stars_per_round);

}  // namespace emberwall
