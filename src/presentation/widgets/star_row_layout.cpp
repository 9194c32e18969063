/*
 * Pure arithmetic that turns star counts into a look for each slot, with no state. LayOutStarRow
 * works out the lit count and the hint slot once, then asks GetStarType for each visible slot.
 * Stars count from 1 and slots from 0.
 */
#include "presentation/widgets/star_row_layout.h"

#include <algorithm>

namespace emberwall {

int GetActiveStarCount(int current_star, int stars_per_round) {
  if (current_star < 1 || stars_per_round <= 0) return 0;
  // With 5 stars a round, star 7 lights 2 slots; star 10 leaves remainder 0, which means a full
  // round of 5.
  int active = current_star % stars_per_round;
  return active == 0 ? stars_per_round : active;
}

int GetHintStarIndex(int hint_star, int max_star, int visible_count, int stars_per_round) {
  if (stars_per_round < 1 || hint_star < 1 || hint_star > max_star) return -1;
  // Star 5 falls on slot 4 and star 6 on slot 0 again.
  int index = (hint_star - 1) % stars_per_round;
  return index < visible_count ? index : -1;
}

UIStarType GetStarType(int index, int active_count, int current_star, int stars_per_round) {
  // Strictly greater, so star 5 of 5 still belongs to the first round.
  bool second_round = current_star > stars_per_round;
  if (index < active_count) return second_round ? UIStarType::Enhanced : UIStarType::Normal;
  return second_round ? UIStarType::Normal : UIStarType::Inactive;
}

UIStarType GetHintStarType(int hint_star, int stars_per_round) {
  return hint_star > stars_per_round ? UIStarType::Enhanced : UIStarType::Normal;
}

int GetNextStarIndex(int current_star, int max_star, int visible_count, int stars_per_round) {
  if (current_star >= max_star || stars_per_round <= 0) return -1;
  // The count so far is also the next star's slot: after 5 stars, 5 % 5 gives slot 0.
  int index = current_star % stars_per_round;
  return index < visible_count ? index : -1;
}

std::vector<StarSlotLook> LayOutStarRow(int current_star, int max_star, int hint_star, int slot_count,
                                        int stars_per_round) {
  int active = GetActiveStarCount(current_star, stars_per_round);
  int visible = std::min(max_star, slot_count);
  int hint_index = GetHintStarIndex(hint_star, max_star, visible, stars_per_round);
  UIStarType hint_look = GetHintStarType(hint_star, stars_per_round);

  // A negative count would turn into a huge size, hence the clamp to 0. Slots past max_star keep
  // the hidden default.
  std::vector<StarSlotLook> slots(static_cast<std::size_t>(std::max(slot_count, 0)));
  for (int i = 0; i < slot_count && i < visible; ++i) {
    StarSlotLook& slot = slots[static_cast<std::size_t>(i)];
    slot.visible = true;
    slot.currentType = GetStarType(i, active, current_star, stars_per_round);
    slot.hintType = i == hint_index ? hint_look : slot.currentType;
  }
  return slots;
}

}  // namespace emberwall
