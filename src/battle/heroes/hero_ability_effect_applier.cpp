/*
 * Passes a delivery's effect list to the status host of the enemy it hit; other kinds of target,
 * and enemies without a status host, get nothing.
 */
#include "battle/heroes/hero_ability_effect_applier.h"

#include "battle/combat/alive_object.h"
#include "battle/enemies/enemy_controller_base.h"
#include "battle/enemies/enemy_status_applier.h"

namespace emberwall {

void HeroAbilityEffectApplier::ApplyEffect(AliveObject* target) {
  if (!target || effectDataList.empty()) return;
  auto* enemy = dynamic_cast<EnemyControllerBase*>(target);
  if (!enemy) return;
  if (EnemyStatusApplier* statuses = enemy->StatusApplier()) statuses->ApplyEffect(effectDataList);
}

}  // namespace emberwall
