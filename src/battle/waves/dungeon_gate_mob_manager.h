// The spawners of the two dungeon gates: no waves, only the gate's boss at the raid spawn point, its hit
// points grown with the gate being fought by the gate table's `aGate` and `rGate`. The boss is in no alive
// list, so the spawner's counts stay 0 while it lives; its death ends the gate on its own.
#pragma once

#include "battle/waves/mob_manager.h"
#include "foundation/game_enums.h"

namespace emberwall {

class DungeonGateGlobalDataConfig;

class DungeonGateMobManager : public MobManager {
 public:
  void SpawnRaidBoss(const std::string& bossId) override;
  // The hit-point percent the boss of a gate gains: 0 for gate 1 and below.
  static double GateBossHpPercent(int gateId, const DungeonGateGlobalDataConfig& table);

  DESCRIBE(DungeonGateMobManager, MobManager)

 protected:
  // The gate the running level fights, 0 outside the mode's run, and the mode's table.
  virtual int GateId() const { return 0; }
  virtual EGamePlayMode Mode() const { return EGamePlayMode::None; }
};

class GoldenDwarfMobManager : public DungeonGateMobManager {
  DESCRIBE(GoldenDwarfMobManager, DungeonGateMobManager)

 protected:
  int GateId() const override;
  EGamePlayMode Mode() const override { return EGamePlayMode::GoldenDwarfWarehouse; }
};

class SpellCasterMobManager : public DungeonGateMobManager {
  DESCRIBE(SpellCasterMobManager, DungeonGateMobManager)

 protected:
  int GateId() const override;
  EGamePlayMode Mode() const override { return EGamePlayMode::SpellCasterArchives; }
};

}  // namespace emberwall
