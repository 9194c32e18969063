// The spell caster archives' service: the player's starting heroes of the archives' table.
#pragma once

#include "battle/flow/modes/dungeon_gate_service.h"
#include "foundation/game_enums.h"

namespace emberwall {

class SpellCasterArchivesManager : public DungeonGateService<SpellCasterArchivesManager> {
 public:
  float timeDelaySummonHero = 0.3f;  // seconds of game time between two starting heroes

  static constexpr EGamePlayMode kMode = EGamePlayMode::SpellCasterArchives;

  DESCRIBE(SpellCasterArchivesManager, ember::Component, timeDelaySummonHero)
};

}  // namespace emberwall
