// One kill as the run's rules read it: the enemy and the hero that hit it last (none when no hero did).
#pragma once

#include "engine/core/object.h"
#include "foundation/game_enums.h"

namespace emberwall {

class EnemyControllerBase;

struct EnemyInGameSlainContext {
  ember::Ref<EnemyControllerBase> enemy;
  ember::Ref<ember::Object> slayer;

  bool IsSlainByHero() const;
  // The slayer is a hero of that element.
  bool IsKilledByElement(ElementType element) const;
};

}  // namespace emberwall
