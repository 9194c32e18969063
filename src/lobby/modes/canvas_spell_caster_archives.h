// The spell caster archives' gate screen.
#pragma once

#include "lobby/modes/canvas_dungeon_gate.h"

namespace emberwall {

class CanvasSpellCasterArchives final : public CanvasDungeonGate {
  DESCRIBE(CanvasSpellCasterArchives, CanvasDungeonGate)

 protected:
  EGamePlayMode Mode() const override { return EGamePlayMode::SpellCasterArchives; }
};

}  // namespace emberwall
