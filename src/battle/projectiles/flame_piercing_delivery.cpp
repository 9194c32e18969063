/*
 * Arms the piercing shot with the record's percent, then clears its expired mark for the new
 * flight.
 */
#include "battle/projectiles/flame_piercing_delivery.h"

#include "battle/heroes/cast/evil_sword.h"

namespace emberwall {

void FlamePiercingDelivery::Setup(const EvilSwordNormalAttackData& data) {
  PiercingHeroProjectile::Setup(data.damagePercent, EAbilityKind::Passive, /*isCrit=*/true);
  SetExpired(false);
}

}  // namespace emberwall
