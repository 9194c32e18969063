/*
 * Builds a hit whose damage is held to a usable range, and shows its number on screen.
 */
#include "battle/combat/damage_info.h"

#include <cmath>

#include "battle/ui/canvas_floating_object.h"
#include "config/shared_enums.h"

namespace emberwall {

float DamageInfo::AtLeastOne(float dmg) {
  // NaN must be caught first: it compares false with 1 and would pass the next line unchanged. 0.4
  // becomes 1, 7.5 stays.
  if (!std::isfinite(dmg)) return 1;
  return dmg < 1 ? 1 : dmg;
}

DamageInfo::DamageInfo(float dmg, ember::Vec2 hit_position, bool critical)
    : damage(AtLeastOne(dmg)), isCritical(critical), hitPosition(hit_position) {}

// The wall's number: a critical one without the enemy's kind.
void DamageInfo::ShowTextDamage(ember::Vec2 position, int amount, EnemyType enemy_type) const {
  CanvasFloatingObject* texts = CanvasFloatingObject::Shown();
  // Without a canvas the number is simply not shown.
  if (!texts) return;
  const BigNumber shown(static_cast<double>(amount));
  if (isCritical) {
    texts->ShowTextCriticalDamage(position, shown);
  } else {
    texts->ShowTextDamage(position, shown, enemy_type);
  }
}

}  // namespace emberwall
