/*
 * Computes the look of each slot in a star row from plain numbers, holding no state.
 */
#include "lobby/legion/star_row_layout.h"

#include <algorithm>

namespace emberwall {

std::vector<StarSlotLook> LayOutStarRow(int current_star, int max_star, int hint_star, int slot_count,
                                        int stars_per_round) {
  int view = stars_per_round;
  int active = 0;
  if (current_star >= 1 && view > 0) {
    // With five a round, star 7 leaves 2 slots in the second look. Star 5 leaves remainder 0,
    // which means a full round, so it becomes 5.
    active = current_star % view;
    if (active == 0) active = view;
  }
  int visible = std::min(max_star, slot_count);
  bool second_round = current_star > view;
  UIStarType active_type = second_round ? UIStarType::Enhanced : UIStarType::Normal;
  UIStarType rest_type = second_round ? UIStarType::Normal : UIStarType::Inactive;
  int hint_index = -1;
  // Star 8 with five a round blinks slot (8 - 1) % 5 = 2. Testing view first keeps the modulo from
  // dividing by zero.
  if (view >= 1 && hint_star >= 1 && hint_star <= max_star && (hint_star - 1) % view < visible)
    hint_index = (hint_star - 1) % view;
  UIStarType hint_look = hint_star > view ? UIStarType::Enhanced : UIStarType::Normal;

  std::vector<StarSlotLook> slots(static_cast<std::size_t>(std::max(slot_count, 0)));
  for (int i = 0; i < slot_count && i < visible; ++i) {
    StarSlotLook& slot = slots[static_cast<std::size_t>(i)];
    slot.visible = true;
    slot.currentType = i < active ? active_type : rest_type;
    slot.hintType = i == hint_index ? hint_look : slot.currentType;
  }
  return slots;
}

}  // namespace emberwall
