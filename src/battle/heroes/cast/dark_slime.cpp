/*
 * Sets the mound's damage after the projectile's own Init, then hands it the same effects to
 * apply.
 */
#include "battle/heroes/cast/dark_slime.h"

#include "engine/anim/skeleton.h"

namespace emberwall {

void DiggingDelivery::Init(HeroBase* hero, const EffectDataList& effectDataList) {
  HeroProjectile::Init(hero, effectDataList);
  SetupDamageDealer(100, 0, /*canCritical=*/false, EAbilityKind::NormalAttack);
  SetupEffectApplier(effectDataList);
}

}  // namespace emberwall
