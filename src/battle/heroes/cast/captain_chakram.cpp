/*
 * Each ability here spawns pooled projectiles when it is cast, hands them the hero and the tuned
 * record, and from then on the projectile runs itself. CheckHit finds the enemies touched,
 * ImpactWithEnemy deals the hit, and ReturnToPool clears what belonged to that flight. The skill
 * and the ultimate take their launch angles from FanDirections. The ultimate also reaches the
 * normal attack through the hero's caster and opens a timed window of forced bounces there. A hit
 * can take a projectile out of play, so code that goes on after one checks isActive first.
 */
#include "battle/heroes/cast/captain_chakram.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "battle/board/map_bounds_manager.h"
#include "battle/combat/collision_geometry.h"
#include "battle/enemies/enemy_controller_base.h"
#include "battle/heroes/abilities/delivery_sweep.h"
#include "battle/heroes/hero_ability_caster.h"
#include "battle/projectiles/projectile_movements.h"
#include "engine/async/cancellation.h"
#include "engine/async/waits.h"
#include "engine/scene/sprite_renderer.h"
#include "foundation/random_draw.h"
#include "presentation/pools/pool_manager.h"

namespace emberwall {

namespace {

// Positive degrees turn counter-clockwise with y up: {0, 1} turned by 90 gives {-1, 0}. The length
// is kept.
ember::Vec2 Turn(ember::Vec2 v, float degrees) {
  const float radians = degrees * std::numbers::pi_v<float> / 180.0f;
  const float c = std::cos(radians), s = std::sin(radians);
  return {v.x * c - v.y * s, v.x * s + v.y * c};
}

// Squared, so callers compare it with a squared radius and need no square root.
float DistanceSqr(ember::Vec2 a, ember::Vec2 b) {
  const ember::Vec2 d = a - b;
  return d.x * d.x + d.y * d.y;
}

}  // namespace

// Four blades over 60 degrees have a step of 20 and leave at -30, -10, 10 and 30. A count below 1
// gives an empty list, so the callers' loops throw nothing.
std::vector<ember::Vec2> FanDirections(ember::Vec2 base, int count, float fanAngleDeg,
                                       float centerStepFactor) {
  std::vector<ember::Vec2> directions;
  if (count < 1) return directions;
  // A zero base has no direction to turn, so the fan is built about +y instead.
  if (base.x * base.x + base.y * base.y < 1e-10f) base = {0, 1};
  // Between count blades lie count - 1 gaps; a single blade has none, and the test keeps the
  // division away from zero.
  const float step = count >= 2 ? fanAngleDeg / static_cast<float>(count - 1) : 0;
  for (int i = 0; i < count; ++i) {
    float angle = step * static_cast<float>(i) - fanAngleDeg / 2;
    if (count % 2 == 1 && i == count / 2) angle += step * centerStepFactor;
    directions.push_back(Normalized(Turn(base, angle)));
  }
  return directions;
}

// ---- Normal attack

FlickerbladeNormalAttack::FlickerbladeNormalAttack() = default;

FlickerbladeNormalAttack::~FlickerbladeNormalAttack() {
  // The waiting task belongs to this object and would write _forceMaxBounce after its end.
  if (_bounceCts) _bounceCts->Cancel();
}

void FlickerbladeNormalAttack::Setup(HeroBase* hero) {
  HeroNormalAttackAbility::Setup(hero);
  // The default record has a chance of 0 and isPassive1 off, so throws hit a single enemy until
  // the record changes.
  flickerbladeData = FlickerbladeNormalAttackData();
}

void FlickerbladeNormalAttack::ListRecords(KeptRecords& records) {
  HeroNormalAttackAbility::ListRecords(records);
  records.push_back({&flickerbladeData});
}

void FlickerbladeNormalAttack::Activate() {
  // Rolled once per attack and read later in OnActivate. The test for a chance above 0 matters
  // because a draw of exactly 0 would pass the <= even at a chance of 0.
  _isActiveSkill = RandomReal(0, 100) <= flickerbladeData.chanceActive && flickerbladeData.chanceActive > 0;
  HeroNormalAttackAbility::Activate();
}

void FlickerbladeNormalAttack::OnActivate() {
  HeroBase* hero = owner.Get();
  if (!hero) return;
  auto* blade = SpawnDirectedShot<FlickerbladeProjectile>(poolEntrySkill);
  if (!blade) return;
  blade->Init(hero, flickerbladeData.isEffect ? _effectDataList : EffectDataList{});
  // A copy, so that the bounce counts can be overwritten for this throw while the kept record
  // stays as it is.
  FlickerbladeNormalAttackData data = flickerbladeData;
  // A forced window wins over the roll. With neither, both bounds are 0 and the blade hits once.
  // The blade's Setup still asks for isPassive1, so a forced window has no effect without it.
  const int lo = _forceMaxBounce ? _forcedBounceValue : _isActiveSkill ? data.bounceCountMin : 0;
  const int hi = _forceMaxBounce ? _forcedBounceValue : _isActiveSkill ? data.bounceCountMax : 0;
  data.bounceCountMin = lo;
  data.bounceCountMax = hi;
  blade->Setup(data);
  blade->SetupProjectile(flySpeed, lifeTime);
}

void FlickerbladeNormalAttack::ForceMaxBounce(int bounceValue, float duration) {
  // The older window has to end first: left waiting, it would clear _forceMaxBounce at its own
  // deadline and cut the new window short.
  if (_bounceCts) _bounceCts->Cancel();
  _bounceCts = std::make_unique<ember::CancellationSource>();
  _forceMaxBounce = true;
  _forcedBounceValue = bounceValue;
  ForceMaxBounceAsync(duration).WithCancellation(_bounceCts->Token());
}

ember::Task<void> FlickerbladeNormalAttack::ForceMaxBounceAsync(float duration) {
  // Rounded up to whole milliseconds: 0.0125 seconds becomes 0.013.
  co_await ember::Delay(std::ceil(duration * 1000) / 1000);
  _forceMaxBounce = false;
}

// ---- The bouncing blade

void FlickerbladeProjectile::Setup(const FlickerbladeNormalAttackData& data) {
  _lastEnemy = KeptEnemy();
  _prevEnemy = KeptEnemy();
  _bouncingRange = data.bounceRange;
  if (data.isPassive1) {
    // lo is at least 0 and hi at least lo, so a record with a minimum of 3 and a maximum of 1
    // becomes 3 and 3, and the range passed on is never reversed.
    const int lo = std::max(data.bounceCountMin, 0);
    const int hi = std::max(data.bounceCountMax, lo);
    _remainingBounces = RandomInt(lo, hi + 1);
  } else {
    _remainingBounces = 0;
  }
  // Kept apart from the damage dealer, because the last hit may load that with a multiple of this
  // value.
  _baseDamagePercent = data.damagePercent;
  SetupDamageDealer(data.damagePercent, 0, /*canCritical=*/false, EAbilityKind::Passive);
  _hasRegenMp = false;
  SetExpired(false);
}

void FlickerbladeProjectile::CheckHit() {
  if (IsExpired()) return;
  for (EnemyControllerBase* enemy : EnemiesNear()) {
    // The enemy struck last is skipped: the next leg starts at its centre, so the blade would
    // strike it again at once.
    if (_lastEnemy.Is(enemy) ||
        !CollisionGeometry::CircleVsCircle(enemy->CenterPosition(), enemy->Size(), WorldPosition(), size))
      continue;
    // The history moves on before the search, since GetNextBounceTarget treats _prevEnemy as the
    // enemy struck before the current one.
    _prevEnemy = _lastEnemy;
    _lastEnemy = KeptEnemy(enemy);
    // The count includes this hit. Starting from 3, the first two hits leave 2 and 1 and look for
    // a target; the third leaves 0 and is the last.
    --_remainingBounces;
    EnemyControllerBase* next = _remainingBounces > 0 ? GetNextBounceTarget(*enemy) : nullptr;
    if (next) {
      SetupDamageDealer(_baseDamagePercent, 0, false, EAbilityKind::Passive);
      // Both ends of the next leg are read before the hit, so they do not depend on what the hit
      // does to either enemy.
      const ember::Vec2 from = enemy->CenterPosition();
      const ember::Vec2 to = next->CenterPosition();
      ImpactWithEnemy(enemy);
      if (!isActive) return;  // the hit ended the battle's scene or the blade's use
      SetMovement(std::make_unique<ProjectileDirectedMovement>(from, to), from);
      return;
    }
    // The last hit: the hits left over land here at once.
    const float hits = _remainingBounces < 0 ? 1.0f : static_cast<float>(_remainingBounces + 1);
    // A blade with 5 hits that finds nobody after its second has 3 left and deals 4 hits' worth
    // here, 5 in all. A blade that began with 0 stands at -1 and deals one.
    SetupDamageDealer(_baseDamagePercent * hits, 0, false, EAbilityKind::Passive);
    ImpactWithEnemy(enemy);
    SetExpired(true);
    ReturnToPool();
    return;
  }
}

// Picks the nearest living enemy, measured from the blade. The enemy struck before the current one
// is taken only when nobody else qualifies, so two enemies alone can pass the blade back and
// forth.
EnemyControllerBase* FlickerbladeProjectile::GetNextBounceTarget(
    const EnemyControllerBase& currentEnemy) const {
  const float rangeSqr = _bouncingRange * _bouncingRange;
  EnemyControllerBase* best = nullptr;
  float bestSqr = 0;
  bool prevQualifies = false;
  for (const ember::Ref<EnemyControllerBase>& ref :
       LiveEnemiesIn(ember::Box::Around(WorldPosition(), {2 * _bouncingRange, 2 * _bouncingRange}))) {
    EnemyControllerBase* enemy = ref.Get();
    if (!enemy || enemy->IsDead() || enemy == &currentEnemy) continue;
    const float d = DistanceSqr(enemy->WorldPosition(), WorldPosition());
    // The box reaches further at its corners: with a range of 2, an offset of (1.9, 1.9) lies
    // inside the box, but its squared distance of 7.22 is above 4.
    if (d >= rangeSqr) continue;
    if (_prevEnemy.Is(enemy)) {
      prevQualifies = true;
      continue;
    }
    if (!best || d < bestSqr) {
      best = enemy;
      bestSqr = d;
    }
  }
  if (best) return best;
  return prevQualifies ? _prevEnemy.Get() : nullptr;
}

void FlickerbladeProjectile::ImpactWithEnemy(EnemyControllerBase* enemy) {
  // One throw restores MP once, on its first hit, however often it bounces.
  if (!_hasRegenMp) {
    _hasRegenMp = true;
    RegenOwnerMp();
  }
  HeroProjectile::ImpactWithEnemy(enemy);
}

void FlickerbladeProjectile::ReturnToPool() {
  _lastEnemy = KeptEnemy();
  _prevEnemy = KeptEnemy();
  _hasRegenMp = false;
  HeroProjectile::ReturnToPool();
}

// ---- Cyclone chakram

void HeroAbilityCycloneCharkram::FillDefaults() {
  // Only values that cannot work are replaced; a positive value in the record stands.
  if (cycloneData.cooldown <= 0) cycloneData.cooldown = defaultCooldown;
  if (cycloneData.projectileCount < 1) cycloneData.projectileCount = defaultProjectileCount;
  if (cycloneData.fanAngleDeg <= 0) cycloneData.fanAngleDeg = defaultFanAngleDeg;
}

void HeroAbilityCycloneCharkram::Setup(HeroBase* hero) {
  HeroSkillAbility::Setup(hero);
  // The defaults go in first, because the final cooldown is computed from the record's.
  FillDefaults();
  cooldown = CalculateFinalCooldown(cycloneData.cooldown);
}

void HeroAbilityCycloneCharkram::ListRecords(KeptRecords& records) {
  records.push_back({&cycloneData, &cycloneData.cooldown});
}

void HeroAbilityCycloneCharkram::RecordChanged(const KeptRecord& kept) {
  // Filled before the base class reacts, so that it meets a record with its gaps already closed.
  FillDefaults();
  HeroSkillAbility::RecordChanged(kept);
}

void HeroAbilityCycloneCharkram::OnActivate() {
  HeroBase* hero = owner.Get();
  PoolManager* pools = PoolManager::Find();
  if (!hero || !pools || !poolEntrySkill.HasTemplate()) return;
  const ember::Vec2 start = MuzzlePosition(*hero);
  const CycloneCharkramData& data = cycloneData;
  // The floor of 0.01 keeps a speed of 0 from dividing by zero.
  const float flight = data.travelDistance / std::max(data.flySpeed, 0.01f);
  // Long enough for the longest path the passives allow, plus half a second. A distance of 6 at
  // speed 12 with a spin of 2 seconds and both passives gives 0.5 + 0.5 + 2 + 0.5 = 3.5 seconds.
  const float life =
      (data.isPassive3 ? flight : 0) + flight + (data.isPassive2 ? data.spinDuration : 0) + 0.5f;
  PlayAttackSound();
  for (ember::Vec2 direction : FanDirections({0, 1}, data.projectileCount, data.fanAngleDeg)) {
    auto* chakram = pools->Spawn<CycloneCharkramDelivery>(poolEntrySkill, start);
    if (!chakram) continue;
    chakram->Init(hero, data.effectDataList);
    chakram->SetMovement(std::make_unique<ProjectileDirectedMovement>(direction), start);
    chakram->Setup(data);
    chakram->SetupProjectile(data.flySpeed, life);
  }
}

void CycloneCharkramDelivery::Setup(const CycloneCharkramData& data) {
  aoeRadius = data.aoeRadius;
  spinDuration = data.spinDuration;
  tickInterval = data.tickInterval;
  travelDistance = data.travelDistance;
  _travelDistanceSqr = travelDistance * travelDistance;
  // The phase flags and timers start afresh, since a pooled chakram may have flown before.
  _isSpinning = _isEnding = _isReturning = false;
  _spinTimer = _tickTimer = 0;
  _travelHitEnemies.clear();
  _returnToCaster = data.isPassive3;
  _enableSpin = data.isPassive2;
  SetupDamageDealer(data.damagePercentPerTick, 0, /*canCritical=*/true, EAbilityKind::Skill);
  SetExpired(false);
}

// Moves the chakram through its phases: out, spin, return, end. The passives decide which are
// entered: with neither it ends at full distance, with the return alone it turns round there, and
// with the spin alone it ends after spinning. While it spins only ticks do damage; touch hits
// belong to the two flights.
void CycloneCharkramDelivery::CheckHit() {
  if (IsExpired() || _isEnding) return;
  if (_isSpinning) {
    _spinTimer += DeltaTime();
    _tickTimer += DeltaTime();
    // At most one tick lands per call and the remainder carries over: at an interval of 0.2, a
    // timer of 0.25 strikes and keeps 0.05. An interval of 0 or less means no ticks.
    if (tickInterval > 0 && _tickTimer >= tickInterval) {
      _tickTimer -= tickInterval;
      DoTickDamage();
      if (!isActive) return;
    }
    // Checked after the tick, so a tick due in the same call as the end of the spin still lands.
    if (_spinTimer >= spinDuration) {
      if (_returnToCaster)
        BeginReturn();
      else
        End();
    }
    return;
  }
  DoTravelHit();
  if (!isActive) return;
  if (_isReturning) {
    // A moving step seldom lands exactly on the target, so arrival counts within 1.5 sizes, 0.6
    // for a size of 0.4, and the chakram is then set on the spot.
    if (DistanceSqr(WorldPosition(), _returnTarget) <= (1.5f * size) * (1.5f * size)) {
      EnableMovement(false);
      SetWorldPosition(_returnTarget);
      End();
    }
    return;
  }
  if (DistanceSqr(WorldPosition(), startPosition) >= _travelDistanceSqr) {
    if (_enableSpin) {
      EnableMovement(false);
      _isSpinning = true;
      _spinTimer = _tickTimer = 0;
    } else if (_returnToCaster) {
      BeginReturn();
    } else {
      End();
    }
  }
}

void CycloneCharkramDelivery::DoTravelHit() {
  for (EnemyControllerBase* enemy : EnemiesNear()) {
    if (Holds(_travelHitEnemies, enemy) ||
        !CollisionGeometry::CircleVsCircle(enemy->CenterPosition(), enemy->Size(), WorldPosition(), size))
      continue;
    // Kept until BeginReturn clears the list, which is what allows one more hit on the way back.
    Keep(_travelHitEnemies, enemy);
    ImpactWithEnemy(enemy);
    if (!isActive) return;
  }
}

void CycloneCharkramDelivery::DoTickDamage() { StrikeCircle(*this, WorldPosition(), aoeRadius); }

void CycloneCharkramDelivery::BeginReturn() {
  _isReturning = true;
  _isSpinning = false;
  // Saved before startPosition is overwritten below with the turning point.
  _returnTarget = startPosition;
  const ember::Vec2 here = WorldPosition();
  SetMovement(std::make_unique<ProjectileDirectedMovement>(here, _returnTarget), here);
  startPosition = here;
  // The spin switched movement off; without this the chakram would hang where it spun.
  EnableMovement(true);
  _travelHitEnemies.clear();
}

void CycloneCharkramDelivery::End() {
  _isEnding = true;
  SetExpired(true);
  ReturnToPool();
}

void CycloneCharkramDelivery::ReturnToPool() {
  _isSpinning = _isEnding = _isReturning = false;
  _travelHitEnemies.clear();
  HeroProjectile::ReturnToPool();
}

// ---- Ricochet

void HeroAbilityRicochet::FillDefaults() {
  // maxBounceCount gets no default, because 0 is a meaningful value there.
  if (ricochetData.projectileCount < 1) ricochetData.projectileCount = defaultProjectileCount;
  if (ricochetData.fanAngleDeg <= 0) ricochetData.fanAngleDeg = defaultFanAngleDeg;
  if (ricochetData.lifeTime <= 0) ricochetData.lifeTime = defaultLifeTime;
  if (ricochetData.flySpeed <= 0) ricochetData.flySpeed = defaultFlySpeed;
}

void HeroAbilityRicochet::Setup(HeroBase* hero) {
  HeroUltAbility::Setup(hero);
  FillDefaults();
}

void HeroAbilityRicochet::ListRecords(KeptRecords& records) { records.push_back({&ricochetData}); }

void HeroAbilityRicochet::RecordChanged(const KeptRecord& kept) {
  HeroUltAbility::RecordChanged(kept);
  FillDefaults();
}

void HeroAbilityRicochet::OnActivate() {
  HeroBase* hero = owner.Get();
  PoolManager* pools = PoolManager::Find();
  if (!hero || !pools || !poolEntrySkill.HasTemplate()) return;
  const ember::Vec2 start = MuzzlePosition(*hero);
  const RicochetData& data = ricochetData;
  PlayAttackSound();
  for (ember::Vec2 direction :
       FanDirections({0, 1}, data.projectileCount, data.fanAngleDeg, centerStepFactor)) {
    auto* blade = pools->Spawn<RicochetProjectile>(poolEntrySkill, start);
    if (!blade) continue;
    blade->Init(hero, data.effectDataList);
    blade->SetMovement(std::make_unique<ProjectileDirectedMovement>(direction), start);
    // The blade needs the direction itself as well as the movement: HandleBounce mirrors it at
    // each edge.
    blade->Setup(data, direction);
    blade->SetupProjectile(data.flySpeed, data.lifeTime);
  }
  // The window lasts for the record's lifetime; time that kills add to a blade does not lengthen
  // it. A hero with no caster, or with a normal attack of another class, gets no window.
  if (!data.isPassive4) return;
  HeroAbilityCaster* caster = hero->AbilityCaster();
  if (auto* attack =
          caster ? dynamic_cast<FlickerbladeNormalAttack*>(caster->GetAbility(STR_NORMAL_ATTACK)) : nullptr)
    attack->ForceMaxBounce(data.maxBounceCount, data.lifeTime);
}

void RicochetProjectile::Setup(const RicochetData& data, ember::Vec2 initialDir) {
  // With no map bounds the size stays 0, which HandleBounce takes as having no edges.
  _minX = _minY = _width = _height = 0;
  if (const MapBoundsManager* bounds = MapBoundsManager::Find()) {
    const MapRect& rect = bounds->BoundsMap();
    _minX = rect.x;
    _minY = rect.y;
    _width = rect.width;
    _height = rect.height;
  }
  _direction = Normalized(initialDir);
  _remainingBounces = data.maxBounceCount;
  SetupDamageDealer(data.damagePercent, 0, /*canCritical=*/true, EAbilityKind::Ultimate);
  SetExpired(false);
  // Starts at the present place, so the first edge test does not compare with a spot from an
  // earlier flight.
  _prevPosition = WorldPosition();
  _bonusDurationPerKill = data.bonusDurationPerKill;
  _extendDurationOnKill = data.isPassive5;
  _hitEnemiesThisBounce.clear();
}

// The bounce comes before the hit check, so enemies are tested after the list of those already hit
// has been cleared for the new leg. Moving or bouncing can end the blade, hence the repeated
// isActive tests.
void RicochetProjectile::Update() {
  if (!isActive) return;
  Move();
  if (!isActive) return;
  HandleBounce();
  _prevPosition = WorldPosition();
  if (isActive) CheckHit();
}

void RicochetProjectile::CheckHit() {
  if (IsExpired()) return;
  for (EnemyControllerBase* enemy : EnemiesNear()) {
    if (Holds(_hitEnemiesThisBounce, enemy) ||
        !CollisionGeometry::CircleVsCircle(enemy->CenterPosition(), enemy->Size(), WorldPosition(), size))
      continue;
    ImpactWithEnemy(enemy);
    // One enemy per call; others touched at the same time wait for the next.
    return;
  }
}

void RicochetProjectile::ImpactWithEnemy(EnemyControllerBase* enemy) {
  if (!enemy) return;
  Keep(_hitEnemiesThisBounce, enemy);
  // Read before the hit, so that only the blow that kills adds time, not one on an enemy already
  // dead.
  const bool wasAlive = !enemy->IsDead();
  HeroProjectile::ImpactWithEnemy(enemy);
  if (_extendDurationOnKill && wasAlive && enemy->IsDead()) AddLifeTime(_bonusDurationPerKill);
}

void RicochetProjectile::HandleBounce() {
  if (_width <= 0 || _height <= 0) return;
  const ember::Vec2 now = WorldPosition();
  const float maxX = _minX + _width, maxY = _minY + _height;
  // An edge counts only when it is crossed from inside: with _minX at -5, going from -4.8 to -5.1
  // is a contact, while starting from -5 is not.
  const bool left = _prevPosition.x > _minX && now.x <= _minX;
  const bool right = _prevPosition.x < maxX && now.x >= maxX;
  const bool bottom = _prevPosition.y > _minY && now.y <= _minY;
  const bool top = _prevPosition.y < maxY && now.y >= maxY;
  if (!left && !right && !bottom && !top) return;
  // A count of 3 bounces twice and ends the blade on the third contact. A count of 0 skips this
  // block, so the blade bounces without limit.
  if (_remainingBounces > 0) {
    if (--_remainingBounces == 0) {
      SetExpired(true);
      ReturnToPool();
      return;
    }
  }
  // The contact point is pulled back onto the edge. In a corner both axes are corrected, and the
  // two edges together use up one bounce.
  ember::Vec2 point = now;
  if (left) point.x = _minX;
  if (right) point.x = maxX;
  if (bottom) point.y = _minY;
  if (top) point.y = maxY;
  ember::Vec2 direction = _direction.x * _direction.x + _direction.y * _direction.y < 1e-10f
                              ? Normalized(point - _prevPosition)
                              : _direction;
  // Mirrors the axis that met the edge: {0.6, 0.8} leaves the right edge as {-0.6, 0.8}.
  if (left || right) direction.x = -direction.x;
  if (bottom || top) direction.y = -direction.y;
  direction = Normalized(direction);
  if (maxRandomBounceAngle > 0)
    direction = Normalized(Turn(direction, RandomReal(-maxRandomBounceAngle, maxRandomBounceAngle)));
  _direction = direction;
  _hitEnemiesThisBounce.clear();
  SetMovement(std::make_unique<ProjectileDirectedMovement>(direction), point);
}

void RicochetProjectile::ReturnToPool() {
  _hitEnemiesThisBounce.clear();
  HeroProjectile::ReturnToPool();
}

}  // namespace emberwall
