// The golden dwarf warehouse's gate screen.
#pragma once

#include "lobby/modes/canvas_dungeon_gate.h"

namespace emberwall {

class CanvasGoldenDwarfWarehouse final : public CanvasDungeonGate {
  DESCRIBE(CanvasGoldenDwarfWarehouse, CanvasDungeonGate)

 protected:
  EGamePlayMode Mode() const override { return EGamePlayMode::GoldenDwarfWarehouse; }
};

}  // namespace emberwall
