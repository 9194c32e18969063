#include "battle/combat/damage_info.h"

#include <cmath>

#include "config/shared_enums.h"

namespace emberwall {

float DamageInfo::AtLeastOne(float dmg) {
  if (!std::isfinite(dmg)) return 1;
  return dmg < 1 ? 1 : dmg;
}

DamageInfo::DamageInfo(float dmg, ember::Vec2 hit_position, bool critical)
    : damage(AtLeastOne(dmg)), isCritical(critical), hitPosition(hit_position) {}

// TODO(floating-texts): the wall's number waits for the floating-text screen.
void DamageInfo::ShowTextDamage(ember::Vec2 position, int amount, EnemyType enemy_type) const {}

}  // namespace emberwall
