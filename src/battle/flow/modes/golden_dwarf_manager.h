// The golden dwarf warehouse's service: the player's starting heroes of the warehouse's table.
#pragma once

#include "battle/flow/modes/dungeon_gate_service.h"
#include "foundation/game_enums.h"

namespace emberwall {

class GoldenDwarfManager : public DungeonGateService<GoldenDwarfManager> {
 public:
  float timeDelaySummonHero = 0.3f;  // seconds of game time between two starting heroes

  static constexpr EGamePlayMode kMode = EGamePlayMode::GoldenDwarfWarehouse;

  DESCRIBE(GoldenDwarfManager, ember::Component, timeDelaySummonHero)
};

}  // namespace emberwall
