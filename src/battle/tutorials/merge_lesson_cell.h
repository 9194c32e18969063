// The cell the merge lesson points at, whether the last spin may still bring one, and whether the board has
// settled for a lesson that moves its heroes.
#pragma once

namespace emberwall {

class CharacterGroup;
class SlotManager;
class UIInGameSlotMachine;

// The first cell that can merge and whose heroes have all landed (none still flies on its summon trail).
CharacterGroup* FindLandedMergeableCell(const SlotManager& slots);

// The reels still turn, or a cell that can merge still waits for a hero on its trail: a landed cell may come.
bool IsMergeStillLanding(const SlotManager& slots, const UIInGameSlotMachine* machine);

// The reels still turn, or some hero still flies on its summon trail to its cell.
bool IsSpinStillLanding(const SlotManager& slots, const UIInGameSlotMachine* machine);

}  // namespace emberwall
