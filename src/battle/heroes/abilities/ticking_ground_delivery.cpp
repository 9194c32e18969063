/*
 * Turns the numbers a subclass passes to Lay into a timed series of strikes, run by one coroutine
 * that Activate starts. Lay has to come before Init, which builds the damage dealer from `damage`,
 * and before Activate, whose loop counts `duration` down.
 */
#include "battle/heroes/abilities/ticking_ground_delivery.h"

#include <algorithm>

#include "battle/combat/i_damage_dealer.h"
#include "battle/enemies/enemy_controller_base.h"
#include "battle/heroes/abilities/delivery_sweep.h"
#include "battle/heroes/hero_ability_effect_applier.h"
#include "engine/async/waits.h"

namespace emberwall {

void TickingGroundDelivery::DescribeMore(ember::TypeInfo& info) {
  info.fields.push_back(ember::detail::MakeField<&TickingGroundDelivery::tfRenderer>("tfRenderer", true));
}

void TickingGroundDelivery::Lay(float lookScale, float areaGrowth, float damagePercent, float seconds,
                                float tick) {
  if (ember::Node* look = tfRenderer.Get()) look->SetScale({lookScale, lookScale});
  area = areaDefault * areaGrowth;
  damage = damagePercent;
  duration = seconds;
  tickRate = tick;
}

void TickingGroundDelivery::Init(HeroBase* hero, const EffectDataList& effectDataList) {
  HeroAbilityDelivery::Init(hero, effectDataList);
  SetupEffectApplier(effectDataList);
  AssignAnimationsOnce();
  SetupDamageDealer(damage, 0, /*canCritical=*/false, EAbilityKind::Passive);
  PlayAnimation(LoopClip(), true, 1);
}

void TickingGroundDelivery::AssignAnimation() { RegisterAnimation(LoopClip(), nullptr, nullptr); }

void TickingGroundDelivery::Activate() { DealDamage(); }

ember::Task<void> TickingGroundDelivery::DealDamage() {
  const float tick = std::max(tickRate, kMinTick);
  // With a duration of 1 and a tick of 0.5 the strikes fall at 0 and 0.5 seconds, and the ground
  // goes back at 1. A duration of 0 or less strikes nobody.
  while (duration > 0) {
    CheckHit();
    duration -= tick;
    co_await ember::Delay(tick);
  }
  ReturnToPool();
}

void TickingGroundDelivery::CheckHit() {
  for (const ember::Ref<EnemyControllerBase>& found : LiveEnemiesInEllipse(WorldPosition(), area))
    ImpactWithEnemy(found.Get());
}

void TickingGroundDelivery::ImpactWithEnemy(EnemyControllerBase* enemy) {
  if (!enemy || enemy->IsDead()) return;
  if (damageDealer) damageDealer->InflictDamage(*enemy);
  // Death is checked a second time because the damage just dealt may have killed the enemy, and
  // effects go only on survivors.
  if (!enemy->IsDead()) {
    if (HeroAbilityEffectApplier* applier = effectApplier.Get()) applier->ApplyEffect(enemy);
  }
}

}  // namespace emberwall
