/*
 * Hurls the saw and runs its two phases. The ability spawns it, gives it its movement, loads the
 * record and sets a life that covers flight and spin. Each CheckHit then cuts in flight until the
 * set distance is covered, where BeginDot stops the saw and swaps its damage; from then on it
 * counts ticks until the spin is over. Both phases strike through ImpactWithEnemy.
 */
#include "battle/heroes/cast/saw_alligator.h"

#include <algorithm>

#include "battle/combat/collision_geometry.h"
#include "battle/enemies/enemy_controller_base.h"
#include "battle/enemies/enemy_neighbours.h"
#include "battle/projectiles/projectile_movements.h"
#include "engine/anim/skeleton.h"
#include "presentation/pools/pool_manager.h"

namespace emberwall {

void HeroAbilitySawAlligatorNormalAttack::Setup(HeroBase* hero) {
  HeroSkillAbility::Setup(hero);
  cooldown = sawAlligatorData.Cooldown;
}

bool HeroAbilitySawAlligatorNormalAttack::CanActivate() {
  return HeroSkillAbility::CanActivate() && MainTarget() != nullptr;
}

float HeroAbilitySawAlligatorNormalAttack::SawLife(const SawAlligatorNormalAttackData& data) {
  // The floor on the speed keeps a zero FlySpeed from dividing by zero. A distance of 6 at speed
  // 12 with a 2 second spin gives 0.5 + 2 + 0.25 = 2.75 seconds.
  return data.TravelDistance / std::max(data.FlySpeed, kMinSpeed) +
         (data.EnableDotAfterTravel ? data.DotDuration : 0) + kExtraLife;
}

void HeroAbilitySawAlligatorNormalAttack::OnActivate() {
  HeroBase* hero = owner.Get();
  PoolManager* pools = PoolManager::Find();
  if (!hero || !pools || !poolEntry.HasTemplate()) return;
  const ember::Vec2 start = tfAtkMuzzle ? tfAtkMuzzle->WorldPosition() : hero->WorldPosition();
  auto* saw = pools->Spawn<GiantSawDelivery>(poolEntry, start);
  if (!saw) return;
  saw->SetMovement(std::make_unique<ProjectileDirectedMovement>(start, FinalPosTarget()), start);
  saw->Init(hero, {});
  saw->Setup(sawAlligatorData);
  saw->SetupProjectile(sawAlligatorData.FlySpeed, SawLife(sawAlligatorData));
}

void HeroAbilitySawAlligatorNormalAttack::ListRecords(KeptRecords& records) {
  records.push_back({&sawAlligatorData, &sawAlligatorData.Cooldown});
}

// ---- The saw

void GiantSawDelivery::Setup(const SawAlligatorNormalAttackData& data) {
  SetupDamageDealer(data.DamagePercent, 0, /*canCritical=*/true, EAbilityKind::Skill);
  _travelDistance = data.TravelDistance;
  _travelDistanceSqr = _travelDistance * _travelDistance;
  _tickInterval = data.TickInterval;
  _dotDuration = data.DotDuration;
  _aoeRadius = data.AoeRadius;
  _dotDamage = data.DamageDotPercent;
  _enableDotAfterTravel = data.EnableDotAfterTravel;
  // Saws are reused from the pool, so the last throw's timers and phase are wiped here.
  _tickTimer = _dotTimer = 0;
  _isDotActive = false;
  _hitEnemies.clear();
  SetExpired(false);
}

void GiantSawDelivery::CheckHit() {
  if (IsExpired()) return;
  if (!_isDotActive) {
    CheckTravelHit();
    const ember::Vec2 travelled = WorldPosition() - startPosition;
    // Squared lengths spare a root: for a distance of 5, an offset of (3, 4) gives 25 and starts
    // the spin. Its timers first run on the next call.
    if (_enableDotAfterTravel && travelled.x * travelled.x + travelled.y * travelled.y >= _travelDistanceSqr)
      BeginDot();
    return;
  }
  const float dt = DeltaTime();
  _dotTimer += dt;
  _tickTimer += dt;
  if (_tickTimer >= _tickInterval) {
    // The overshoot carries over: 0.52 against an interval of 0.5 leaves 0.02.
    _tickTimer -= _tickInterval;
    DoTick();
  }
  // Tested after the tick, so a tick due in the closing frame still lands.
  if (_dotDuration <= _dotTimer) {
    SetExpired(true);
    ReturnToPool();
  }
}

void GiantSawDelivery::CheckTravelHit() {
  const ember::Vec2 at = WorldPosition();
  ForEachEnemyInBox(at, {2 * size, 2 * size}, [&](EnemyControllerBase& enemy) {
    // The saw can overlap an enemy for many frames; the kept list holds it to one cut in flight.
    if (enemy.IsDead() || Holds(_hitEnemies, &enemy)) return true;
    if (!CollisionGeometry::CircleVsCircle(enemy.CenterPosition(), enemy.Size(), at, size)) return true;
    Keep(_hitEnemies, &enemy);
    ImpactWithEnemy(&enemy);
    return !IsExpired();
  });
}

void GiantSawDelivery::BeginDot() {
  EnableMovement(false);
  _isDotActive = true;
  SetupDamageDealer(_dotDamage, 0, /*canCritical=*/true, EAbilityKind::Skill);
  _tickTimer = _dotTimer = 0;
}

void GiantSawDelivery::DoTick() {
  const ember::Vec2 at = WorldPosition();
  // The hit list is not consulted here, so a tick also cuts enemies already cut in flight or by
  // earlier ticks.
  ForEachEnemyInBox(at, {2 * _aoeRadius, 2 * _aoeRadius}, [&](EnemyControllerBase& enemy) {
    if (!enemy.IsDead() &&
        CollisionGeometry::CircleVsCircle(enemy.CenterPosition(), enemy.Size(), at, _aoeRadius))
      ImpactWithEnemy(&enemy);
    return true;
  });
}

void GiantSawDelivery::ImpactWithEnemy(EnemyControllerBase* enemy) {
  if (!enemy || enemy->IsDestroying()) return;
  StrikeEnemy(*enemy);
}

void GiantSawDelivery::ReturnToPool() {
  _hitEnemies.clear();
  _isDotActive = false;
  HeroProjectile::ReturnToPool();
}

}  // namespace emberwall
