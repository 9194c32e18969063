#include "battle/heroes/cast/blaze_blade.h"

#include "battle/enemies/effect_data.h"
#include "battle/enemies/enemy_controller_base.h"
#include "battle/projectiles/projectile_movements.h"
#include "engine/anim/skeleton.h"
#include "foundation/random_draw.h"
#include "presentation/pools/pool_manager.h"

namespace emberwall {

void BlazeBladeNormalAttackData::Add(const AbilityData& other) {
  const auto* upgrade = dynamic_cast<const BlazeBladeNormalAttackData*>(&other);
  if (!upgrade) return;
  chanceActive += upgrade->chanceActive;
  damagePercent += upgrade->damagePercent;
  isEffect = isEffect || upgrade->isEffect;
}

void BlazeBladeNormalAttack::Setup(HeroBase* hero) {
  HeroNormalAttackAbility::Setup(hero);
  blazeBladeNormalAttackData = BlazeBladeNormalAttackData();
  _effectDataList.clear();
  _effectDataList.push_back(std::make_shared<ExplosionEffectData>(100));
}

void BlazeBladeNormalAttack::AddData(const AbilityData& other) {
  HeroNormalAttackAbility::AddData(other);
  blazeBladeNormalAttackData.Add(other);
}

void BlazeBladeNormalAttack::ModifyData(const std::shared_ptr<AbilityData>& record) {
  HeroNormalAttackAbility::ModifyData(record);
  if (const auto* replacement = dynamic_cast<const BlazeBladeNormalAttackData*>(record.get()))
    blazeBladeNormalAttackData = *replacement;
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
  HeroBase* hero = owner.Get();
  PoolManager* pools = PoolManager::Find();
  if (!hero || !pools || !poolEntrySkill.HasTemplate()) return;
  const ember::Vec2 start = tfAtkMuzzle ? tfAtkMuzzle->WorldPosition() : hero->WorldPosition();
  auto* slash = pools->Spawn<BlazeSlashDelivery>(poolEntrySkill, start);
  if (!slash) return;
  slash->SetMovement(std::make_unique<ProjectileDirectedMovement>(start, FinalPosTarget()), start);
  slash->Init(hero, blazeBladeNormalAttackData.isEffect ? _effectDataList : EffectDataList());
  slash->Setup(blazeBladeNormalAttackData);
  slash->SetupProjectile(flySpeed, lifeTime);
}

void BlazeSlashDelivery::Setup(const BlazeBladeNormalAttackData& data) {
  SetupDamageDealer(data.damagePercent, 0, /*canCritical=*/true, EAbilityKind::Passive);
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
  _hitEnemies.Add(enemy);
}

void BlazeSlashDelivery::ReturnToPool() {
  _hitEnemies.Clear();
  HeroProjectile::ReturnToPool();
}

}  // namespace emberwall
