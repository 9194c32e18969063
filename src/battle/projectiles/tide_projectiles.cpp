#include "battle/projectiles/tide_projectiles.h"

#include <cmath>

#include "battle/combat/collision_geometry.h"
#include "battle/enemies/enemy_controller_base.h"
#include "battle/enemies/enemy_neighbours.h"
#include "battle/enemies/enemy_stat_modifier.h"
#include "presentation/pools/pool_manager.h"

namespace emberwall {

namespace {

ember::Vec2 UpAxisOf(const CachedBehaviour& behaviour) {
  const float radians = behaviour.Rotation() * 3.14159265f / 180;
  return {-std::sin(radians), std::cos(radians)};
}

}  // namespace

// ---- Tide bringer

void TideBringerProjectile::SetArea(float radius, float angleDeg) {
  coneRadius = radius;
  coneAngleDeg = angleDeg;
}

void TideBringerProjectile::ImpactWithEnemy(EnemyControllerBase* enemy) {
  if (!enemy) return;
  PoolManager* pools = PoolManager::Find();
  if (!pools || !poolEntry.HasTemplate()) return;
  auto* splash = pools->Spawn<TideBringerDelivery>(poolEntry, WorldPosition(), Rotation());
  if (!splash) return;
  splash->InitFrom(*this, {});
  splash->Setup(coneRadius, coneAngleDeg);
  splash->Activate();
}

void TideBringerProjectile::ReturnToPool() {
  coneRadius = 0;
  coneAngleDeg = 0;
  HeroProjectile::ReturnToPool();
}

// ---- Tide blade

void TideBladeDelivery::SetArea(float inner, float outer, float angleDeg) {
  innerRadius = inner;
  outerRadius = outer;
  arcAngleDeg = angleDeg;
  arcDirection = UpAxisOf(*this);
}

void TideBladeDelivery::Setup(const TideBladeData& record) {
  tideBladeData = record;
  enemies.clear();
  SetupDamageDealer(record.damagePercent, 0, /*canCritical=*/false, EAbilityKind::Skill);
}

void TideBladeDelivery::CheckHit() {
  if (IsExpired()) return;
  const ember::Vec2 at = WorldPosition();
  // The query box is as wide as the ring and half as tall: an enemy far above or below the blade's line is
  // not cut, even inside the sector.
  std::vector<EnemyControllerBase*> found;
  ForEachEnemyInBox(at, {2 * outerRadius, outerRadius}, [&found](EnemyControllerBase& enemy) {
    if (!enemy.IsDead()) found.push_back(&enemy);
    return true;
  });
  for (EnemyControllerBase* enemy : found) {
    if (!isActive || IsExpired()) return;  // a strike may have ended the wave
    if (Holds(enemies, enemy) || enemy->IsDead()) continue;
    if (!CollisionGeometry::CircleVsArcSector(enemy->CenterPosition(), enemy->size, at, innerRadius,
                                              outerRadius, arcAngleDeg, arcDirection))
      continue;
    Keep(enemies, enemy);
    ImpactWithEnemy(enemy);
  }
}

void TideBladeDelivery::ImpactWithEnemy(EnemyControllerBase* enemy) {
  if (!enemy || enemy->IsDestroying()) return;
  const EnemyStatModifier& stats = *enemy->StatModifier();
  const double max = stats.MaxHp().ToDouble();
  const float hpPercent = max > 0 ? static_cast<float>(stats.GetCurrentHp().ToDouble() / max * 100) : 100.f;
  const float percent = tideBladeData.PercentAgainst(hpPercent);
  // Each cut reads the queen's damage as it is now, or as the blade last saw it once she is gone.
  SetupDamageDealer(percent, 0, /*canCritical=*/false, EAbilityKind::Skill);
  StrikeEnemy(*enemy);
  if (ImpactCallback) {
    std::function<void(EnemyControllerBase*)> callback = ImpactCallback;
    callback(enemy);
  }
}

void TideBladeDelivery::ReturnToPool() {
  enemies.clear();
  HeroProjectile::ReturnToPool();
}

}  // namespace emberwall
