/*
 * Turns an ability's stats into a pooled projectile in flight. OnActivate reads one Shot from the
 * ability, its owner and the current wall, then passes the numbers through the virtual
 * SpawnProjectile, where a subclass can change what is launched. The base version hands them to
 * Launch, which spawns, aims, fills and starts the projectile. ReadShot and Launch are static and
 * take the ability as an argument, so they keep no state between shots.
 */
#include "battle/enemies/enemy_projectile_ability_base.h"

#include <algorithm>
#include <cmath>

#include "battle/combat/alive_object.h"
#include "battle/enemies/enemy_controller_base.h"
#include "battle/enemies/enemy_projectile.h"
#include "battle/enemies/enemy_stat_modifier.h"
#include "battle/wall/player_wall_controller.h"
#include "presentation/pools/pool_manager.h"

namespace emberwall {

namespace {

// Infinities and NaN give INT32_MIN. Finite values are clamped before the cast, because casting an
// out-of-range number to int is undefined.
int CeilToInt(float value) {
  if (!std::isfinite(value)) return INT32_MIN;
  return static_cast<int>(std::clamp<double>(std::ceil(value), INT32_MIN, INT32_MAX));
}

}  // namespace

EnemyProjectileAbilityBase::Shot EnemyProjectileAbilityBase::ReadShot(const EnemyActiveAbilityBase& ability) {
  Shot shot;
  const EnemyControllerBase* owner = ability.Owner();
  shot.from = ability.tfAtkMuzzle ? ability.tfAtkMuzzle->WorldPosition() : ability.WorldPosition();
  const PlayerWallController* wall = CurrentLevelWall();
  // Without a wall the shot aims at the owner's WallPosition, and without an owner at its own
  // launch point.
  shot.to = wall ? wall->CenterPoint() : (owner ? owner->WallPosition() : shot.from);
  const float final_damage = owner && owner->StatModifier() ? owner->StatModifier()->Dmg() : 0;
  // At 100 percent, a final damage of 12.5 becomes 13; an owner without a stat modifier gives 0.
  shot.damage = CeilToInt(ability.GetStat(AbilityParam::DamagePercent, 100) / 100 * final_damage);
  shot.flySpeed = ability.GetStat(AbilityParam::ProjectileSpeed, 24);
  shot.lifeTime = ability.GetStat(AbilityParam::ProjectileLifeTime, 2);
  shot.arcHeight = ability.GetStat(AbilityParam::ProjectileHeight, 3);
  return shot;
}

EnemyProjectile* EnemyProjectileAbilityBase::Launch(EnemyActiveAbilityBase& ability, const PoolEntry& entry,
                                                    const Shot& shot) {
  auto* projectile = PoolManager::Ins().Spawn<EnemyProjectile>(entry, shot.from, 0);
  if (!projectile) return nullptr;
  EnemyControllerBase* owner = ability.Owner();
  switch (projectile->moveType) {
    case EProjectileMoveType::TowardY: projectile->SetAxisFlight(shot.from, false); break;
    case EProjectileMoveType::Arc:
      // Only the arc prefers the owner's TargetPosition over the target in the shot; the two axis
      // flights use no target at all.
      projectile->SetArcFlight(shot.from, owner ? owner->TargetPosition() : shot.to, shot.arcHeight);
      break;
    case EProjectileMoveType::Bezier: projectile->SetStraightFlight(shot.from, shot.to); break;
    case EProjectileMoveType::InvertTowardY: projectile->SetAxisFlight(shot.from, true); break;
    default: break;  // keeps the flight it had
  }
  // Activate comes last, so the owner, flight and numbers are in place before the projectile
  // starts.
  projectile->Init(owner);
  projectile->Setup(shot.flySpeed, shot.lifeTime, shot.damage);
  projectile->Activate();  // a rig shot starts its look here
  return projectile;
}

void EnemyProjectileAbilityBase::OnActivate() {
  const Shot shot = ReadShot(*this);
  SpawnProjectile(shot.from, shot.to, shot.damage, shot.flySpeed, shot.lifeTime, shot.arcHeight);
}

void EnemyProjectileAbilityBase::SpawnProjectile(ember::Vec2 attackPosition, ember::Vec2 targetPos,
                                                 int damage, float flySpeed, float lifeTime,
                                                 float arcHeight) {
  Launch(*this, poolEntry, {attackPosition, targetPos, damage, flySpeed, lifeTime, arcHeight});
}

}  // namespace emberwall
