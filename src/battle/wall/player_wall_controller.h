// The fortress wall the player defends: one per battlefield, found in the gameplay scene by the level when a
// run starts. Enemies aim at it and hit it with DamageInfo records; its hit points, multipliers, bar and the
// hand-over to the lose flow are its own.
#pragma once

#include "battle/combat/alive_object.h"
#include "engine/core/math.h"

namespace emberwall {

class PlayerWallController : public AliveObject {
 public:
  // TODO(player-wall): the wall's own hit points, its damage multipliers and the lose flow. Until then a hit
  // is taken by the living-target base, which ignores it.
  using AliveObject::TakeDamage;

  // The point that whole-wall hits aim at. TODO(player-wall): the authored centre point.
  ember::Vec2 CenterPoint() const { return WorldPosition(); }

  DESCRIBE(PlayerWallController, AliveObject)
};

}  // namespace emberwall
