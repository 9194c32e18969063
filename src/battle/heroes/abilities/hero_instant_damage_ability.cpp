/*
 * Notes the target's centre when the attack starts and, on the clip's event, spawns the strike
 * there, even if the enemy has moved since.
 */
#include "battle/heroes/abilities/hero_instant_damage_ability.h"

#include "battle/enemies/enemy_controller_base.h"
#include "battle/heroes/abilities/hero_instant_damage_delivery.h"
#include "battle/heroes/hero_base.h"
#include "presentation/pools/pool_manager.h"

namespace emberwall {

void HeroInstantDamageAbility::Activate() {
  HeroNormalAttackAbility::Activate();
  if (EnemyControllerBase* target = MainTarget()) _target = target->CenterPosition();
}

void HeroInstantDamageAbility::OnActivate() {
  PoolManager* pools = PoolManager::Find();
  if (!owner || !pools || !poolEntry.HasTemplate()) return;
  auto* strike = pools->Spawn<HeroInstantDamageDelivery>(poolEntry, _target);
  if (!strike) return;
  // The target goes in before Init, because a delivery without a figure already strikes inside
  // Init.
  strike->SetTarget(MainTarget());
  strike->Init(owner.Get(), normalAttackData.effectDataList);
}

}  // namespace emberwall
