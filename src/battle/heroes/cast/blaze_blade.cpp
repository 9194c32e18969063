/*
 * Chooses between a plain shot and a piercing slash for each attack. The draw is made in Activate
 * and read in OnActivate, so both steps agree on one result. A chosen slash is spawned from its
 * pool, given its effects, damage and flight in that order, and then remembers whom it has struck
 * until it goes back to the pool.
 */
#include "battle/heroes/cast/blaze_blade.h"

#include "battle/enemies/effect_data.h"
#include "battle/enemies/enemy_controller_base.h"
#include "engine/anim/skeleton.h"
#include "foundation/random_draw.h"

namespace emberwall {

void BlazeBladeNormalAttack::Setup(HeroBase* hero) {
  HeroNormalAttackAbility::Setup(hero);
  blazeBladeNormalAttackData = BlazeBladeNormalAttackData();
  _effectDataList.clear();
  _effectDataList.push_back(std::make_shared<ExplosionEffectData>(100));
}

void BlazeBladeNormalAttack::ListRecords(KeptRecords& records) {
  HeroNormalAttackAbility::ListRecords(records);
  records.push_back({&blazeBladeNormalAttackData});
}

void BlazeBladeNormalAttack::Activate() {
  _isActiveSkill = RandomReal(0, 100) <= blazeBladeNormalAttackData.chanceActive;
  HeroNormalAttackAbility::Activate();
}

void BlazeBladeNormalAttack::OnActivate() {
  if (!_isActiveSkill) {
    HeroNormalAttackAbility::OnActivate();
    return;
  }
  auto* slash = SpawnDirectedShot<BlazeSlashDelivery>(poolEntrySkill);
  if (!slash) return;
  slash->Init(owner.Get(), blazeBladeNormalAttackData.isEffect ? _effectDataList : EffectDataList());
  slash->Setup(blazeBladeNormalAttackData);
  slash->SetupProjectile(flySpeed, lifeTime);
}

void BlazeSlashDelivery::Setup(const BlazeBladeNormalAttackData& data) {
  SetupDamageDealer(data.damagePercent, 0, /*canCritical=*/true, EAbilityKind::Passive);
  // A pooled slash may come back marked as expired, and CheckHit would then strike nothing.
  SetExpired(false);
}

void BlazeSlashDelivery::CheckHit() {
  if (IsExpired()) return;
  if (EnemyControllerBase* enemy = FirstNewEnemyTouching(WorldPosition(), size, _hitEnemies))
    ImpactWithEnemy(enemy);
}

void BlazeSlashDelivery::ImpactWithEnemy(EnemyControllerBase* enemy) {
  if (!enemy || enemy->IsDestroying()) return;
  StrikeEnemy(*enemy);
  Keep(_hitEnemies, enemy);
}

void BlazeSlashDelivery::ReturnToPool() {
  // The list must not outlive the flight, or a reused slash would pass through enemies its last
  // flight had cut.
  _hitEnemies.clear();
  HeroProjectile::ReturnToPool();
}

}  // namespace emberwall
