/*
 * Throws one boomerang blade per cast and cuts each enemy it touches once per throw. The ability
 * takes a blade from the pool, gives it a path and then the record's damage and size; the blade's
 * checks strike new enemies and remember them until it returns to the pool.
 */
#include "battle/heroes/cast/ghost_blade.h"

#include "battle/enemies/enemy_controller_base.h"
#include "battle/projectiles/projectile_movements.h"
#include "engine/anim/skeleton.h"
#include "presentation/pools/pool_manager.h"

namespace emberwall {

void B3ReapCallAbility::Setup(HeroBase* hero) {
  HeroSkillAbility::Setup(hero);
  data = GhostsBladeReapCallData();
  cooldown = 0;
}

bool B3ReapCallAbility::CanActivate() { return HeroSkillAbility::CanActivate() && MainTarget() != nullptr; }

void B3ReapCallAbility::OnActivate() {
  HeroBase* hero = owner.Get();
  PoolManager* pools = PoolManager::Find();
  if (!hero || !pools || !poolEntry.HasTemplate()) return;
  const ember::Vec2 start = tfAtkMuzzle ? tfAtkMuzzle->WorldPosition() : hero->WorldPosition();
  auto* blade = pools->Spawn<BoomerangDelivery>(poolEntry, start);
  if (!blade) return;
  blade->SetMovement(
      std::make_unique<ProjectileBoomerangArcMovementHorizontal>(start, FinalPosTarget(), kArcWidth,
                                                                 /*isRotate=*/false, -1),
      start);
  blade->Init(hero, data.effectDataList);
  blade->Setup(data);
  blade->SetupProjectile(flySpeed, lifeTime);
}

void B3ReapCallAbility::ListRecords(KeptRecords& records) { records.push_back({&data, &data.cooldown}); }

void BoomerangDelivery::Setup(const GhostsBladeReapCallData& record) {
  SetupDamageDealer(record.damagePercent, 0, /*canCritical=*/true, EAbilityKind::Skill);
  // A sizeIncrease of 0.5 gives a scale of 1.5, so a size of 2 becomes 3. The radius is worked out
  // from the unscaled size, so growth does not pile up when a pooled blade is thrown again.
  const float scale = 1 + record.sizeIncrease;
  if (ember::Node* look = tfRenderer.Get()) look->SetScale({scale, scale});
  _currentSize = size * scale;
  SetExpired(false);
}

void BoomerangDelivery::CheckHit() {
  if (IsExpired()) return;
  // One call strikes at most one enemy; a second one touched at the same moment waits for the next
  // check.
  if (EnemyControllerBase* enemy = FirstNewEnemyTouching(WorldPosition(), _currentSize, _hitEnemies))
    ImpactWithEnemy(enemy);
}

void BoomerangDelivery::ImpactWithEnemy(EnemyControllerBase* enemy) {
  if (!enemy || enemy->IsDestroying()) return;
  StrikeEnemy(*enemy);
  Keep(_hitEnemies, enemy);
}

void BoomerangDelivery::ReturnToPool() {
  _hitEnemies.clear();
  HeroProjectile::ReturnToPool();
}

}  // namespace emberwall
