/*
 * Reads the slots' cells and the slot machine to tell whether heroes are in place. A hero whose
 * node is inactive counts as still on its way, and a null machine counts as not spinning.
 */
#include "battle/tutorials/merge_lesson_cell.h"

#include "battle/board/character_group.h"
#include "battle/board/slot_manager.h"
#include "battle/heroes/hero_base.h"
#include "battle/ui/ui_in_game_slot_machine.h"

namespace emberwall {

CharacterGroup* FindLandedMergeableCell(const SlotManager& slots) {
  for (const ember::Ref<CharacterGroup>& cell : slots.CharacterGroups()) {
    if (!cell || !cell->CanMerge()) continue;
    bool landed = true;
    for (const ember::Ref<HeroBase>& hero : cell->HeroInGroupQueue())
      landed = landed && hero && hero->GetNode().ActiveSelf();
    if (landed) return cell.Get();
  }
  return nullptr;
}

// Also true for a mergeable cell that has already landed, so ask FindLandedMergeableCell first and
// use this only when it finds none.
bool IsMergeStillLanding(const SlotManager& slots, const UIInGameSlotMachine* machine) {
  return (machine && machine->IsSpinning()) || slots.FindMergeableCharacterGroup();
}

// Looks at every cell, mergeable or not, and skips empty references.
bool IsSpinStillLanding(const SlotManager& slots, const UIInGameSlotMachine* machine) {
  if (machine && machine->IsSpinning()) return true;
  for (const ember::Ref<CharacterGroup>& cell : slots.CharacterGroups()) {
    if (!cell) continue;
    for (const ember::Ref<HeroBase>& hero : cell->HeroInGroupQueue())
      if (hero && !hero->GetNode().ActiveSelf()) return true;
  }
  return false;
}

}  // namespace emberwall
