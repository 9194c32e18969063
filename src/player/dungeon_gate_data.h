// The progress of a dungeon gate mode (golden dwarf warehouse, spell caster archives): the next gate to
// fight, counted from 1, and today's quick clears ("blizt"), restored on any UTC day other than the stored
// one.
#pragma once

#include "engine/core/property.h"
#include "engine/core/type_info.h"

namespace emberwall {

class DungeonGateData {
 public:
  // No quick clear yet, gate 1, then today's allowance from the mode table.
  void Initialize(int blizt_chance);
  bool TryResetDaily(int blizt_chance);
  bool SetNewDay(int blizt_chance) { return TryResetDaily(blizt_chance); }
  // A won gate: the next one is open.
  void SetPassedGate() { lastGateId += 1; }
  bool HasAvailableBliztChance() const { return bliztChanceRemain.Value() > 0; }
  // The gate widget asks HasAvailableBliztChance first.
  void TryConsumeBlizt() { bliztChanceRemain.Set(bliztChanceRemain.Value() - 1); }

  int lastDailyClaimDayIndex = -1;
  ember::Property<int> bliztChanceRemain{0};
  int lastGateId = 1;

  DESCRIBE(DungeonGateData, void, lastDailyClaimDayIndex, bliztChanceRemain, lastGateId)
};

class GoldenDwarfWarehouseData final : public DungeonGateData {
  DESCRIBE(GoldenDwarfWarehouseData, DungeonGateData)
};

class SpellCasterArchivesData final : public DungeonGateData {
  DESCRIBE(SpellCasterArchivesData, DungeonGateData)
};

}  // namespace emberwall
