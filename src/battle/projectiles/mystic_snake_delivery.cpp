/*
 * Turns one shot into a series of strikes by giving it a new weaving path after each hit. Setup
 * loads the strike count and range, CheckHit spends one strike at a time, and the nearest-enemy
 * search picks where the next path leads. When no strikes or no targets are left, the snake is
 * marked expired and returned to its pool.
 */
#include "battle/projectiles/mystic_snake_delivery.h"

#include <glm/geometric.hpp>

#include <memory>

#include "battle/combat/collision_geometry.h"
#include "battle/enemies/enemy_controller_base.h"
#include "battle/enemies/enemy_neighbours.h"
#include "battle/heroes/cast/medusa.h"
#include "battle/projectiles/projectile_movements.h"

namespace emberwall {

void MysticSnakeDelivery::Setup(const MedusaNormalAttackData& data) {
  _previousEnemy = {};
  _remainingBounces = data.bounceCount;
  _bouncingRange = data.bounceRange;
  // The normal attack sends it: its hits are the normal attack's.
  SetupDamageDealer(data.damagePercent, 0, /*canCritical=*/true, EAbilityKind::NormalAttack);
  SetExpired(false);
}

void MysticSnakeDelivery::CheckHit() {
  if (IsExpired()) return;
  const ember::Vec2 at = WorldPosition();
  for (EnemyControllerBase* enemy : EnemiesNear()) {
    // The new path starts at the centre of the enemy just struck, so without this test the snake
    // would hit it again at once.
    if (_previousEnemy.Is(enemy)) continue;
    if (!CollisionGeometry::CircleVsCircle(enemy->CenterPosition(), enemy->size, at, size)) continue;
    const ember::Vec2 from = enemy->CenterPosition();
    _previousEnemy = KeptEnemy(enemy);
    ImpactWithEnemy(enemy);
    // The strike may have ended the wave and sent every delivery home.
    if (!isActive || IsExpired()) return;
    EnemyControllerBase* next = GetNearestEnemyFromEnemy(enemy);
    --_remainingBounces;
    // The count is of strikes, not jumps: with 3, the first two strikes leave 2 and 1 and fly on,
    // and the third leaves 0 and ends.
    if (_remainingBounces > 0 && next) {
      SetMovement(std::make_unique<ProjectileSinMovement2D>(from, next->CenterPosition(), kWaveFrequency,
                                                            kWaveAmplitude),
                  from);
      return;
    }
    SetExpired(true);
    ReturnToPool();
    return;
  }
}

EnemyControllerBase* MysticSnakeDelivery::GetNearestEnemyFromEnemy(const EnemyControllerBase* current) const {
  EnemyControllerBase* nearest = nullptr;
  const ember::Vec2 at = WorldPosition();
  // The limit starts at the squared range, so with range 3 an enemy at squared distance 9 still
  // counts and one in a corner of the box, up to 18, does not.
  float best = _bouncingRange * _bouncingRange;
  ForEachEnemyInBox(at, {2 * _bouncingRange, 2 * _bouncingRange}, [&](EnemyControllerBase& enemy) {
    if (&enemy == current || enemy.IsDead()) return true;
    const ember::Vec2 d = enemy.WorldPosition() - at;
    const float distance = glm::dot(d, d);
    if (distance <= best) {
      best = distance;
      nearest = &enemy;
    }
    return true;
  });
  return nearest;
}

void MysticSnakeDelivery::ReturnToPool() {
  _previousEnemy = {};
  _remainingBounces = 0;
  HeroProjectile::ReturnToPool();
}

}  // namespace emberwall
