/*
 * Strikes the target at once in Apply, while Update only counts down the time the bolt stays
 * visible. Init puts mana and damage back to their defaults, so SetRegenMana and SetupDamageDealer
 * must come after it and before Apply. The expired flag stops the countdown once the bolt has
 * ended.
 */
#include "battle/projectiles/lightning_chain_projectile.h"

#include "battle/combat/i_damage_dealer.h"
#include "battle/enemies/enemy_controller_base.h"
#include "battle/projectiles/lightning_chain_rig.h"
#include "engine/core/node.h"

namespace emberwall {

void LightningChainProjectile::DescribeMore(ember::TypeInfo& info) {
  info.fields.push_back(
      ember::detail::MakeField<&LightningChainProjectile::lightningChainRig>("lightningChainRig", true));
}

void LightningChainProjectile::Init(HeroBase* hero, const EffectDataList& effectDataList) {
  HeroAbilityDelivery::Init(hero, effectDataList);
  _isRegenMana = false;
  SetupEffectApplier(effectDataList);
  HeroAbilityDelivery::SetupDamageDealer(100, 0, canCritical, EAbilityKind::Passive);
  lifeTimeCounter = kShowTime;
}

void LightningChainProjectile::SetupDamageDealer(float damagePercent) {
  HeroAbilityDelivery::SetupDamageDealer(damagePercent, 0, /*canCritical=*/false, EAbilityKind::Ultimate);
}

void LightningChainProjectile::Apply(ember::Vec2 sourcePos, EnemyControllerBase* target) {
  if (!target || target->IsDestroying()) {
    SetExpired(true);
    ReturnToPool();
    return;
  }
  if (LightningChainRig* rig = lightningChainRig.Get()) {
    // Both markers move before the rig is shown, so poses from then on read this strike's ends.
    if (rig->tfStart) rig->tfStart->SetWorldPosition(sourcePos);
    // The enemy's pivot, not its centre: the bolt lands where it stands.
    if (rig->tfEnd) rig->tfEnd->SetWorldPosition(target->WorldPosition());
    rig->Active();
  }
  if (HeroAbilityEffectApplier* applier = effectApplier.Get()) applier->ApplyEffect(target);
  if (damageDealer) damageDealer->InflictDamage(*target);
  ResetOwnerDamage();
  if (_isRegenMana) {
    RegenOwnerMp();
    _isRegenMana = false;
  }
}

void LightningChainProjectile::Update() {
  if (IsExpired()) return;
  lifeTimeCounter -= DeltaTime();
  // With frames of 0.2 s the counter goes from 0.5 to 0.3, 0.1 and -0.1, so the bolt ends on the
  // third frame.
  if (lifeTimeCounter > 0) return;
  SetExpired(true);
  ReturnToPool();
}

void LightningChainProjectile::ReturnToPool() {
  if (LightningChainRig* rig = lightningChainRig.Get()) rig->Disable();
  lifeTimeCounter = kShowTime;
  HeroAbilityDelivery::ReturnToPool();
}

}  // namespace emberwall
