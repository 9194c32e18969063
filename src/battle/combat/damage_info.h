// DamageInfo is a hit on the wall: who struck, the damage as a float of at least 1 (so that every hit can
// wear the wall down, and an infinite or NaN damage counts as 1), whether it was critical and where it
// struck.
#pragma once

#include "engine/core/math.h"
#include "engine/core/object.h"

namespace emberwall {

enum class EnemyType : int;

struct DamageInfo {
  DamageInfo() = default;
  DamageInfo(float dmg, ember::Vec2 hit_position, bool critical);

  // Raises a damage below 1, or one that is not finite, to 1.
  static float AtLeastOne(float dmg);

  // The wall's damage number: the critical text (no enemy type) or the plain one by enemy type.
  void ShowTextDamage(ember::Vec2 position, int amount, EnemyType enemy_type) const;

  ember::Ref<ember::Object> attacker;  // set by the caller after construction
  float damage = 1;
  bool isCritical = false;
  ember::Vec2 hitPosition{0, 0};
};

}  // namespace emberwall
