/*
 * Carries a hero's shot from launch to the first enemy it strikes, then back to its pool. Init
 * clears what the last flight left, and Launch then either strikes on the spot or chooses a path
 * and starts the flight. From there each update moves the shot before testing for hits. The active
 * flag stops updates once the shot is pooled, and the expired mark keeps one flight from ending
 * twice.
 */
#include "battle/projectiles/hero_projectile.h"

#include <cmath>
#include <numbers>

#include "battle/combat/collision_geometry.h"
#include "battle/combat/i_damage_dealer.h"
#include "battle/enemies/enemy_controller_base.h"
#include "battle/enemies/enemy_neighbours.h"
#include "battle/projectiles/projectile_movements.h"
#include "engine/core/node.h"
#include "engine/scene/trail_renderer.h"

namespace emberwall {

namespace {

// The normal attack's paths by move type, with its fixed shapes.
constexpr float kArcHeight = 3;
constexpr float kArcScale = 0.7f;
constexpr float kArcVerticalHeight = 2;
constexpr float kArcWidth = 2;
constexpr float kConeAngle = 80;

std::unique_ptr<IProjectileMovement> NormalAttackPath(EProjectileMoveType type, ember::Vec2 start,
                                                      ember::Vec2 target, bool coneAsDirect) {
  switch (type) {
    case EProjectileMoveType::TowardY: return std::make_unique<ProjectileTowardYMovement>();
    case EProjectileMoveType::Arc:
      return std::make_unique<ProjectileArcMovement>(start, target, kArcHeight, kArcScale, kArcScale, 1);
    case EProjectileMoveType::ArcVertical:
      return std::make_unique<ProjectileArcMovementVertical>(start, target, kArcVerticalHeight, false, -1);
    case EProjectileMoveType::ArcHorizontal:
      return std::make_unique<ProjectileArcMovementHorizontal>(start, target, kArcWidth, -1);
    case EProjectileMoveType::ArcHorizontalBoomerang:
      return std::make_unique<ProjectileBoomerangArcMovementHorizontal>(start, target, kArcWidth, true, -1);
    case EProjectileMoveType::RandomizeConeY:
      // With coneAsDirect set, the cone type falls through to the straight path.
      if (!coneAsDirect)
        return std::make_unique<ProjectileRandomizeConeMovement>(flight::Normalize(target - start),
                                                                 kConeAngle);
      [[fallthrough]];
    default: return std::make_unique<ProjectileDirectedMovement>(start, target);
  }
}

}  // namespace

void HeroProjectile::DescribeMore(ember::TypeInfo& info) {
  info.fields.push_back(ember::detail::MakeField<&HeroProjectile::goRenderer>("goRenderer", true));
  info.fields.push_back(ember::detail::MakeField<&HeroProjectile::tfRenderer>("tfRenderer", true));
  info.fields.push_back(ember::detail::MakeField<&HeroProjectile::trail>("trail", true));
}

void HeroProjectile::Init(HeroBase* hero, const EffectDataList& effectDataList) {
  HeroAbilityDelivery::Init(hero, effectDataList);
  // A pooled shot may last have flown for a normal attack; only this flight's firer says whether it regens.
  _isRegenMana = false;
  dodged_.clear();
  SetupDamageDealer(100, 0, /*canCritical=*/true, EAbilityKind::NormalAttack);
  SetupEffectApplier(effectDataList);
}

void HeroProjectile::SetMovement(std::unique_ptr<IProjectileMovement> movement, ember::Vec2 startPos) {
  startPosition = startPos;
  SetWorldPosition(startPos);
  _movement = std::move(movement);
  if (!_movement) return;
  const ember::Vec2 direction = _movement->Direction();
  // Too short a direction gives no usable angle, so the shot keeps its present rotation.
  if (direction.x * direction.x + direction.y * direction.y < 1e-10f) return;
  // Rotation 0 points up: direction (0, 1) gives 0 degrees and (1, 0) gives -90.
  SetRotation(-std::atan2(direction.x, direction.y) * 180.0f / std::numbers::pi_v<float>);
}

void HeroProjectile::SetupProjectile(float speed, float time) {
  flySpeed = speed;
  lifeTime = time;
  lifeTimeCounter = time;
  isMoving = true;
  isActive = true;
}

void HeroProjectile::Launch(const HeroProjectileLaunch& launch) {
  SetRegenMana(launch.regenMana);
  targetPosition = launch.target;
  // A shot without a path strikes where it lands. It must be moved first, because the search for
  // enemies is centred on its own position.
  if (moveType == EProjectileMoveType::None) {
    SetWorldPosition(launch.target);
    isMoving = false;
    ImpactImmediate();
    ReturnToPool();
    return;
  }
  SetMovement(NormalAttackPath(moveType, launch.start, launch.target, launch.coneAsDirect), launch.start);
  SetupProjectile(launch.flySpeed, launch.lifeTime);
}

void HeroProjectile::Update() {
  if (!isActive) return;
  Move();
  // The shot may have gone back to its pool during its flight.
  if (isActive) CheckHit();
}

void HeroProjectile::Move() {
  if (IsExpired()) return;
  lifeTimeCounter -= DeltaTime();
  // Running out of time or path ends the flight without an impact, and the hit test is skipped for
  // that frame.
  if (lifeTimeCounter <= 0 || (_movement && _movement->IsMovingDone())) {
    SetExpired(true);
    ReturnToPool();
    return;
  }
  if (isMoving && _movement) _movement->Move(*this);
}

// Gathers the living enemies into a list first, so strikes and callbacks run after the neighbour
// walk has finished. The box is only a rough choice; CheckHit narrows it with circles.
std::vector<EnemyControllerBase*> HeroProjectile::EnemiesNear() const {
  std::vector<EnemyControllerBase*> enemies;
  ForEachEnemyInBox(WorldPosition(), {2 * size, 2 * size}, [&enemies](EnemyControllerBase& enemy) {
    if (!enemy.IsDead()) enemies.push_back(&enemy);
    return true;
  });
  return enemies;
}

// The life count is compared as well, so an enemy object that has begun a new life does not
// inherit an old dodge.
bool HeroProjectile::HasDodged(const EnemyControllerBase& enemy) const {
  for (const Dodge& dodge : dodged_) {
    if (dodge.enemy.Get() == &enemy && dodge.life == enemy.LifeCount()) return true;
  }
  return false;
}

void HeroProjectile::CheckHit() {
  if (IsExpired()) return;
  const ember::Vec2 at = WorldPosition();
  for (EnemyControllerBase* enemy : EnemiesNear()) {
    // A dodger is skipped, not a stop: the shot may still strike another enemy in the same frame.
    if (HasDodged(*enemy)) continue;
    if (!CollisionGeometry::CircleVsCircle(enemy->CenterPosition(), enemy->size, at, size)) continue;
    if (TryMissEnemy(enemy)) {
      // One draw per enemy and flight: a shot that lingers over a dodger does not roll again every frame.
      dodged_.push_back({ember::Ref<EnemyControllerBase>(enemy), enemy->LifeCount()});
      enemy->ShowMissText();
      continue;
    }
    // Marked before the impact, so that code run by the impact already finds the shot spent.
    SetExpired(true);
    ImpactWithEnemy(enemy);
    ReturnToPool();
    return;
  }
}

// Takes the first enemy found, with neither the circle test nor a dodge roll; with none near,
// nothing happens.
void HeroProjectile::ImpactImmediate() {
  std::vector<EnemyControllerBase*> enemies = EnemiesNear();
  if (!enemies.empty()) ImpactWithEnemy(enemies.front());
}

// Effects go on before the damage, so they reach the enemy even if this damage kills it. The
// owner's damage is reset last, after the dealer has used it.
void HeroProjectile::StrikeEnemy(EnemyControllerBase& enemy) {
  if (HeroAbilityEffectApplier* applier = effectApplier.Get()) applier->ApplyEffect(&enemy);
  if (damageDealer) damageDealer->InflictDamage(enemy);
  ResetOwnerDamage();
}

void HeroProjectile::ImpactWithEnemy(EnemyControllerBase* enemy) {
  if (!enemy || enemy->IsDestroying()) return;
  StrikeEnemy(*enemy);
  if (_isRegenMana) RegenOwnerMp();
  if (ImpactCallback) {
    // The callback may fire another shot from this pool: keep it alive through the call.
    std::function<void(EnemyControllerBase*)> callback = ImpactCallback;
    callback(enemy);
  }
}

bool HeroProjectile::TryMissEnemy(EnemyControllerBase* enemy) {
  return enemy && !enemy->IsDestroying() && enemy->ShouldMissHeroProjectile();
}

// The callback is dropped here, so it serves one flight and must be set again for the next.
// Clearing the active flag also tells a running Update to skip its hit test. The base class is
// called last, once this shot's own state is reset.
void HeroProjectile::ReturnToPool() {
  isActive = false;
  if (ember::scene::TrailRenderer* line = trail.Get()) line->Clear();
  isMoving = false;
  lifeTimeCounter = 0;
  ImpactCallback = nullptr;
  dodged_.clear();
  SetWorldPosition(startPosition);
  HeroAbilityDelivery::ReturnToPool();
}

}  // namespace emberwall
