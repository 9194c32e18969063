// The cell the merge lesson points at, and whether the last spin may still bring one.
#pragma once

namespace emberwall {

class CharacterGroup;
class SlotManager;
class UIInGameSlotMachine;

// The first cell that can merge and whose heroes have all landed (none still flies on its summon trail).
CharacterGroup* FindLandedMergeableCell(const SlotManager& slots);

// The reels still turn, or a cell that can merge still waits for a hero on its trail: a landed cell may come.
bool IsMergeStillLanding(const SlotManager& slots, const UIInGameSlotMachine* machine);

}  // namespace emberwall
