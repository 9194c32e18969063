/*
 * Strikes one enemy and returns to the pool, driven by the two callbacks of the "hit" clip or,
 * without a skeleton, straight from Init. SetTarget must therefore run before Init.
 */
#include "battle/heroes/abilities/hero_instant_damage_delivery.h"

#include "battle/combat/i_damage_dealer.h"
#include "battle/enemies/enemy_controller_base.h"
#include "engine/anim/skeleton.h"

namespace emberwall {

void HeroInstantDamageDelivery::SetTarget(EnemyControllerBase* enemy) {
  _target = enemy;
  target_life_ = enemy ? enemy->LifeCount() : 0;
}

// An enemy stored at life 3 and since reused at life 4 no longer matches, so this gives null and
// ImpactWithEnemy does nothing.
EnemyControllerBase* HeroInstantDamageDelivery::Target() const {
  EnemyControllerBase* enemy = _target.Get();
  return enemy && enemy->LifeCount() == target_life_ ? enemy : nullptr;
}

void HeroInstantDamageDelivery::Init(HeroBase* hero, const EffectDataList& effectDataList) {
  HeroAbilityDelivery::Init(hero, effectDataList);
  SetupEffectApplier(effectDataList);
  SetupDamageDealer(100, 0, /*canCritical=*/false, EAbilityKind::Skill);
  if (skeletonAnimation) {
    AssignAnimationsOnce();
    PlayAnimation("hit", false, 1);
    return;
  }
  ImpactWithEnemy(Target());
  ReturnToPool();
}

void HeroInstantDamageDelivery::AssignAnimation() {
  // Target() is read when the clip runs, not here, so one registration follows whatever enemy
  // SetTarget gave last.
  RegisterAnimation("hit", [this] { ImpactWithEnemy(Target()); }, [this] { ReturnToPool(); });
}

void HeroInstantDamageDelivery::ImpactWithEnemy(EnemyControllerBase* enemy) {
  if (!enemy || enemy->IsDestroying()) return;
  if (damageDealer) damageDealer->InflictDamage(*enemy);
  if (HeroAbilityEffectApplier* applier = effectApplier.Get()) applier->ApplyEffect(enemy);
  ResetOwnerDamage();
}

}  // namespace emberwall
