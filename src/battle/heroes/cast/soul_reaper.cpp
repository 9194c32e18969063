/*
 * Runs a hero whose normal attack may become a bouncing cyclone, whose skill is a two-hit cleave
 * that can repeat itself, and whose ultimate releases tornadoes one after another. The abilities
 * spawn pooled deliveries and set them up; the deliveries then move, find enemies and strike them.
 * The parts are linked: the normal attack asks the ultimate whether its latest tornado is alive
 * and, if so, can become a cyclone every time. Cyclones and tornadoes each keep a list of enemies
 * already struck, emptied at setup and again on return to the pool. Tornadoes also lay burning
 * patches, which are deliveries of their own.
 */
#include "battle/heroes/cast/soul_reaper.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "battle/combat/collision_geometry.h"
#include "battle/combat/i_damage_dealer.h"
#include "battle/enemies/enemy_controller_base.h"
#include "battle/heroes/abilities/delivery_sweep.h"
#include "battle/heroes/hero_ability_caster.h"
#include "battle/heroes/hero_basic_stat_modifier.h"
#include "battle/projectiles/projectile_movements.h"
#include "battle/wall/player_wall_controller.h"
#include "engine/async/cancellation.h"
#include "engine/async/waits.h"
#include "engine/scene/sprite_renderer.h"
#include "foundation/error_reporting.h"
#include "foundation/random_draw.h"
#include "presentation/audio/audio_mixer_manager.h"
#include "presentation/pools/pool_manager.h"

namespace emberwall {

namespace {

// The wall's front line when the battlefield has none of its own (the tests' bare scenes), as the shipped
// battlefield places it.
constexpr float kDefaultWallY = -3;
// A straight flight is given as a point this far along its direction.
constexpr float kDirectionLength = 10;
constexpr const char* kCycloneSound = "hero_hollow_cyclone";
constexpr const char* kTornadoSound = "hero_tornado_of_torment";

float WallY() {
  const PlayerWallController* wall = CurrentLevelWall();
  return wall ? wall->CenterPoint().y : kDefaultWallY;
}

void PlaySound(const char* id) {
  if (AudioMixerManager* mixer = AudioMixerManager::Find()) mixer->PlayRandomizeAudioOneShot(id);
}

// The direction turned so that it never points down, as a unit vector; zero when it has no length.
ember::Vec2 Upward(ember::Vec2 v) { return Normalized({v.x, std::abs(v.y)}); }

}  // namespace

// ---- Normal attack

void SoulReaperNormalAttack::Setup(HeroBase* hero) {
  HeroNormalAttackAbility::Setup(hero);
  soulReaperData = {};
}

void SoulReaperNormalAttack::ListRecords(KeptRecords& records) {
  HeroNormalAttackAbility::ListRecords(records);
  records.push_back({&soulReaperData});
}

// Finds the ultimate through the hero's caster on each call. Gives null when there is no hero, no
// caster, or the ability under kUltId is of another type, and callers must allow for that.
HeroAbilityTornadoOfTorment* SoulReaperNormalAttack::UltAbi() const {
  HeroBase* hero = owner.Get();
  HeroAbilityCaster* caster = hero ? hero->AbilityCaster() : nullptr;
  return caster ? dynamic_cast<HeroAbilityTornadoOfTorment*>(caster->GetAbility(kUltId)) : nullptr;
}

// A living tornado settles the matter before any roll is made. Otherwise the roll is on a 0 to 100
// scale, so a chanceActive of 30 gives about three attacks in ten.
bool SoulReaperNormalAttack::GetChanceActive() {
  if (const HeroAbilityTornadoOfTorment* ult = UltAbi(); ult && ult->IsTornadoActive()) return true;
  return RandomReal(0, 100) <= soulReaperData.chanceActive;
}

void SoulReaperNormalAttack::OnActivate() {
  if (!GetChanceActive()) {
    HeroNormalAttackAbility::OnActivate();
    return;
  }
  // The cyclone starts on the wall's line below or above the hero, not at the hero's own height.
  if (HeroBase* hero = owner.Get()) HollowCyclone({hero->WorldPosition().x, WallY()});
}

void SoulReaperNormalAttack::HollowCyclone(ember::Vec2 position) {
  HeroBase* hero = owner.Get();
  PoolManager* pools = PoolManager::Find();
  if (!hero || !pools || !poolPassive.HasTemplate()) return;
  const float radians = AngleDegree * std::numbers::pi_v<float> / 180;
  // The angle is measured from straight up and turns to the left: 0 gives (0, 1) and 90 gives (-1,
  // 0).
  const ember::Vec2 direction{-std::sin(radians), std::cos(radians)};
  // A random life is drawn only when the maximum exceeds the minimum; equal or reversed limits
  // give the minimum.
  const int lifeTime = soulReaperData.maxLifeTime > soulReaperData.minLifeTime
                           ? RandomInt(soulReaperData.minLifeTime, soulReaperData.maxLifeTime)
                           : soulReaperData.minLifeTime;
  auto* cyclone = pools->Spawn<HollowCycloneDelivery>(poolPassive, position);
  if (!cyclone) return;
  PlaySound(kCycloneSound);
  cyclone->SetupHollow(hero, flySpeed, static_cast<float>(lifeTime), direction, {});
}

// ---- The hollow cyclone

float HollowCycloneDelivery::DistancePointToSegment(ember::Vec2 point, ember::Vec2 a, ember::Vec2 b) {
  const ember::Vec2 ab = b - a;
  const float length2 = ab.x * ab.x + ab.y * ab.y;
  // Clamping t keeps the nearest point on the segment. For a = (0, 0), b = (0, 4) and the point
  // (3, 5), t is 20 / 16 = 1.25, cut to 1, so the distance is measured from (0, 4) and is about
  // 3.16. A segment of no length uses t = 0, which measures from a and avoids dividing by zero.
  float t = length2 > 0 ? ((point.x - a.x) * ab.x + (point.y - a.y) * ab.y) / length2 : 0;
  t = std::max(0.f, std::min(1.f, t));
  const ember::Vec2 closest = a + ab * t;
  const ember::Vec2 d = point - closest;
  return std::sqrt(d.x * d.x + d.y * d.y);
}

void HollowCycloneDelivery::SetupHollow(HeroBase* hero, float speed, float lifeTime, ember::Vec2 direction,
                                        const EffectDataList& effects) {
  // One damage for every strike of this cyclone, its critical rolled now.
  Init(hero, effects);
  SetRegenMana(false);
  SetupProjectile(speed, lifeTime);
  ember::Vec2 initial = Normalized(direction);
  // A direction without length would leave the cyclone standing still, so it flies straight up
  // instead. One that points down is mirrored: (0.6, -0.8) becomes (0.6, 0.8).
  if (initial.x == 0 && initial.y == 0) initial = {0, 1};
  if (initial.y <= 0) initial = Upward(initial);
  _direction = initial;
  // Its walls: the box's width about the hero, inside the battlefield.
  const ember::Vec2 at = WorldPosition();
  _bounds = customBounds;
  const float heroX = hero ? hero->WorldPosition().x : at.x;
  _bounds.x = heroX - customBounds.width / 2;
  if (const MapBoundsManager* manager = MapBoundsManager::Find()) {
    const MapRect& map = manager->BoundsMap();
    // The box is slid into the map, not shrunk. With width 4, the hero at x = 4 and the map ending
    // at 5, it would span 2 to 6 and is moved to 1 to 5. A map without size is ignored.
    if (map.width > 0 && map.height > 0) {
      _bounds.x = std::max(_bounds.x, map.x);
      if (_bounds.x + _bounds.width > map.x + map.width) _bounds.x = map.x + map.width - _bounds.width;
      _bounds.y = std::max(_bounds.y, map.y);
      if (_bounds.y + _bounds.height > map.y + map.height) _bounds.y = map.y + map.height - _bounds.height;
    }
  }
  _prevPosition = at;
  // Taken before the first FlyAlong, which puts this rotation back after every change of course.
  _fixedRotation = Rotation();
  _hitEnemies.clear();
  FlyAlong(_direction);
}

void HollowCycloneDelivery::FlyAlong(ember::Vec2 direction) {
  const ember::Vec2 at = WorldPosition();
  // The movement wants an end point, so the direction is laid off from the current position; a
  // caller that corrects the position must do so first.
  SetMovement(std::make_unique<ProjectileDirectedMovement>(at, at + direction * kDirectionLength), at);
  SetRotation(_fixedRotation);  // the cyclone never turns
}

void HollowCycloneDelivery::CheckHit() {
  if (IsExpired()) return;
  // Tests the whole stretch travelled since the last LateUpdate, so an enemy lying between two
  // frames' positions is not skipped.
  const ember::Vec2 a = _prevPosition, b = WorldPosition();
  const float r = pathWidth / 2;
  const ember::Vec2 low{std::min(a.x, b.x) - r, std::min(a.y, b.y) - r};
  const ember::Vec2 high{std::max(a.x, b.x) + r, std::max(a.y, b.y) + r};
  // The box is only a coarse search around the path; the distance test below decides.
  for (const ember::Ref<EnemyControllerBase>& found :
       LiveEnemiesIn(ember::Box::Around((low + high) * 0.5f, high - low))) {
    EnemyControllerBase* enemy = found.Get();
    if (!enemy || enemy->IsDead() || Holds(_hitEnemies, enemy)) continue;
    // The enemy's size widens the reach: with a pathWidth of 1 and a size of 0.3, a centre up to
    // 0.8 from the path is struck.
    if (DistancePointToSegment(enemy->CenterPosition(), a, b) > r + enemy->Size()) continue;
    Keep(_hitEnemies, enemy);
    ImpactWithEnemy(enemy);
    if (IsExpired() || !isActive) return;  // the hit may have ended the battle and the pools with it
  }
}

void HollowCycloneDelivery::LateUpdate() {
  if (!isActive || IsExpired()) return;
  HandleBounce();
  // Recorded after the bounce, so the next sweep starts from the corrected position. The bounce
  // may have sent the cyclone back to its pool, hence the second check.
  if (isActive) _prevPosition = WorldPosition();
}

void HollowCycloneDelivery::HandleBounce() {
  // A box without width means no walls and no top edge: the cyclone then flies on until something
  // else ends it.
  if (_bounds.width <= 0) return;
  ember::Vec2 p = WorldPosition();
  const float left = _bounds.x, right = _bounds.x + _bounds.width, top = _bounds.y + _bounds.height;
  bool side = false, atTop = false;
  if (p.x <= left) {
    p.x = left;
    side = true;
  } else if (p.x >= right) {
    p.x = right;
    side = true;
  }
  if (p.y >= top) {
    p.y = top;
    atTop = true;
  }
  if (!side && !atTop) return;
  // With no usable direction left, the last movement stands in for it, so the reflection has
  // something to work on.
  if (_direction.x * _direction.x + _direction.y * _direction.y < 0.0001f)
    _direction = Normalized(p - _prevPosition);
  // A side wall flips the horizontal part and keeps the climb: (0.6, 0.8) leaves as (-0.6, 0.8).
  _direction = Upward(side ? ember::Vec2{-_direction.x, _direction.y} : _direction);
  // The position is pulled back to the edge before FlyAlong reads it as the new start.
  SetWorldPosition(p);
  // The top edge ends the flight instead of reflecting it, even when a side is touched in the same
  // frame.
  if (atTop) {
    SetExpired(true);
    ReturnToPool();
    return;
  }
  FlyAlong(_direction);
}

void HollowCycloneDelivery::ReturnToPool() {
  _hitEnemies.clear();
  HeroProjectile::ReturnToPool();
}

// ---- Soulfire Cleave

void HeroAbilitySoulfireCleave::Setup(HeroBase* hero) {
  HeroSkillAbility::Setup(hero);
  _data = {};
  cooldown = 0;
  _isDuplication = false;
  _duplicationCount = 0;
}

void HeroAbilitySoulfireCleave::ListRecords(KeptRecords& records) {
  records.push_back({&_data, &_data.cooldown});
}

// Serves both the first cast and its repeats. The first one raises the flag and loads the counter;
// repeats find the flag raised and leave the counter alone, without which the chain would never
// run out.
void HeroAbilitySoulfireCleave::Activate() {
  HeroSkillAbility::Activate();
  if (_isDuplication) return;
  _isDuplication = true;
  _duplicationCount = _data.duplicationCount;
}

// Holds back the base class's completion until the repeats are used up. With a duplicationCount of
// 2 the animation ends three times: the first two each start another cast, and the third lowers
// the flag and completes the skill.
void HeroAbilitySoulfireCleave::OnAnimationAttackComplete() {
  if (_duplicationCount < 1) {
    _isDuplication = false;
    HeroSkillAbility::OnAnimationAttackComplete();
    return;
  }
  --_duplicationCount;
  Activate();
}

void HeroAbilitySoulfireCleave::OnActivate() {
  HeroBase* hero = owner.Get();
  PoolManager* pools = PoolManager::Find();
  if (!hero || !pools || !poolEntry.HasTemplate()) return;
  // The cleave takes its column from the hero and its height from a fixed line, then is kept
  // within the map if there is one.
  ember::Vec2 at{hero->WorldPosition().x, kLineY};
  if (const MapBoundsManager* bounds = MapBoundsManager::Find()) at = bounds->Clamp(at, 0, 0);
  auto* cleave = pools->Spawn<SoulfireCleaveDelivery>(poolEntry, at);
  if (!cleave) return;
  cleave->Init(hero, _data.effectDataList);
  // Strike reads both percentages, so they are filled in before the delivery is activated.
  cleave->firstHitPercentScalar = _data.firstHitMul;
  cleave->secondHitPercentScalar = _data.secondHitMul;
  cleave->SetDirection(false);
  cleave->Activate();
}

void SoulfireCleaveDelivery::Strike(EnemyControllerBase& enemy, int strike) {
  const float percent = strike == 1 ? firstHitPercentScalar : secondHitPercentScalar;
  // One roll for this enemy, on the hero's plain damage: the critical multiplier applies once, where the
  // hit is dealt, and the hit shows what was rolled.
  SetupDamageDealer(percent, 0, /*canCritical=*/true, EAbilityKind::Skill);
  StrikeWithDelivery(*this, enemy);
}

// ---- Tornado of Torment

HeroAbilityTornadoOfTorment::HeroAbilityTornadoOfTorment() = default;
// Defined here, where the cancellation header is included: destroying the owned _cts needs its
// complete type.
HeroAbilityTornadoOfTorment::~HeroAbilityTornadoOfTorment() = default;

void HeroAbilityTornadoOfTorment::Setup(HeroBase* hero) {
  HeroUltAbility::Setup(hero);
  _data = {};
  _proj = nullptr;
}

void HeroAbilityTornadoOfTorment::ListRecords(KeptRecords& records) { records.push_back({&_data}); }

void HeroAbilityTornadoOfTorment::OnActivate() {
  // One source is shared by successive casts until OnDestroy drops it, so a single cancel reaches
  // every sequence still waiting.
  if (!_cts) _cts = std::make_unique<ember::CancellationSource>();
  SpawnTornadoAsync().WithCancellation(_cts->Token());
}

ember::Task<void> HeroAbilityTornadoOfTorment::SpawnTornadoAsync() {
  // The count is fixed when the sequence starts, while OnUltHit reads the record anew for each
  // tornado. There is no wait after the last: three tornadoes mean two waits.
  const int count = _data.projectileCount;
  for (int i = 0; i < count; ++i) {
    OnUltHit();
    if (i + 1 < count) co_await ember::Delay(delay / 1000);
  }
}

void HeroAbilityTornadoOfTorment::OnUltHit() {
  HeroBase* hero = owner.Get();
  PoolManager* pools = PoolManager::Find();
  if (!hero || !pools || !poolEntry.HasTemplate()) return;
  auto* tornado = pools->Spawn<TornadoOfTormentDelivery>(poolEntry, {hero->WorldPosition().x, WallY()});
  if (!tornado) return;
  PlaySound(kTornadoSound);
  // The artifact bonus is a fraction added to one: a damagePercent of 200 with a bonus of 0.25
  // gives 250.
  tornado->SetupTornadoOfTorment(hero, _data, _data.damagePercent * (1 + IncreasedDamageByArtifact()),
                                 cycloneSpeed, cycloneLifeTime, {0, 1}, _data.isUpgradeBurningGround);
  // Each spawn replaces the one before, so IsTornadoActive follows the latest tornado alone.
  _proj = tornado;
}

bool HeroAbilityTornadoOfTorment::IsTornadoActive() const {
  const TornadoOfTormentDelivery* last = _proj.Get();
  return _data.isUpgradeNormalAttack && last && last->IsAlive();
}

void HeroAbilityTornadoOfTorment::OnDestroy() {
  // Cancels a sequence that is still waiting between tornadoes, so it does not resume on an
  // ability that is gone.
  if (_cts) _cts->Cancel();
  _cts.reset();
}

void TornadoOfTormentDelivery::SetupTornadoOfTorment(HeroBase* hero, const TornadoOfTormentData& data,
                                                     float damagePercent, float speed, float lifeTime,
                                                     ember::Vec2 direction, bool burningGround) {
  _hasBurningGround = burningGround;
  // Kept for the patches laid later in the flight.
  _data = data;
  Init(hero, {});
  SetRegenMana(false);
  // One critical roll for the whole tornado.
  SetupDamageDealer(damagePercent, 0, /*canCritical=*/true, EAbilityKind::Ultimate);
  SetupProjectile(speed, lifeTime);
  ember::Vec2 along = Normalized(direction);
  // A direction without length falls back to the right, unlike the cyclone's, which falls back to
  // up.
  if (along.x == 0 && along.y == 0) along = {1, 0};
  const ember::Vec2 at = WorldPosition();
  SetMovement(std::make_unique<ProjectileDirectedMovement>(at, at + along * kDirectionLength), at);
  _hitEnemies.clear();
  _lastBurnPos = at;
  SpawnBurningAt(at);
}

// Moves first, so hits and patches use this frame's position. Moving and striking can each send
// the tornado back to its pool, which is why isActive is read again after both.
void TornadoOfTormentDelivery::Update() {
  if (!isActive) return;
  Move();
  if (!isActive) return;  // its life ran out: it went back to its start, and drops nothing more
  CheckHit();
  if (!isActive || !_hasBurningGround) return;
  const ember::Vec2 at = WorldPosition();
  const ember::Vec2 moved = at - _lastBurnPos;
  // The distance is a straight line from the last patch, not the length of the path. At most one
  // patch is laid here per frame, however far the tornado moved.
  if (std::sqrt(moved.x * moved.x + moved.y * moved.y) >= burnSpawnDistance) {
    SpawnBurningAt(at);
    _lastBurnPos = at;
  }
}

void TornadoOfTormentDelivery::CheckHit() {
  if (IsExpired()) return;
  const ember::Vec2 at = WorldPosition();
  for (const ember::Ref<EnemyControllerBase>& found :
       LiveEnemiesIn(ember::Box::Around(at, {2 * radius, 2 * radius}))) {
    EnemyControllerBase* enemy = found.Get();
    if (!enemy || enemy->IsDead() || Holds(_hitEnemies, enemy)) continue;
    // The search box has corners the round tornado does not fill. With radius 1, an enemy of size
    // 0.2 at (0.9, 0.9) from its centre is about 1.27 away, beyond the 1.2 at which the circles
    // touch.
    if (!CollisionGeometry::CircleVsCircle(enemy->CenterPosition(), enemy->Size(), at, radius)) continue;
    Keep(_hitEnemies, enemy);
    ImpactWithEnemy(enemy);
    if (!isActive) return;
  }
}

void TornadoOfTormentDelivery::SpawnBurningAt(ember::Vec2 position) {
  PoolManager* pools = PoolManager::Find();
  if (!pools || !burningTornadoOfTorPoolEntry.HasTemplate()) return;
  auto* patch = pools->Spawn<BurningTornadoOfTormentDelivery>(burningTornadoOfTorPoolEntry, position);
  if (!patch) return;
  // The record goes in before the patch is initialised and activated, so it begins with its own
  // size, damage and timing.
  patch->SetupData(_data);
  patch->InitFrom(*this, {});
  patch->Activate();
}

void TornadoOfTormentDelivery::ReturnToPool() {
  _hitEnemies.clear();
  HeroProjectile::ReturnToPool();
}

void BurningTornadoOfTormentDelivery::SetupData(const TornadoOfTormentData& record) {
  // A tick of zero or less cannot pace a loop, so the default interval takes its place.
  const float tick = record.tick > 0 ? record.tick : kDefaultTick;
  // Damage is scaled by the tick, so a shorter interval means more but smaller hits: 40 percent at
  // a tick of 0.5 deals 20 each time. An areaMulti of 50 gives a factor of 1.5.
  Lay(1, 1 + record.areaMulti / 100, record.damageBurningPercent * tick, record.duration, tick);
}

void BurningTornadoOfTormentDelivery::Init(HeroBase* hero, const EffectDataList& effectDataList) {
  TickingGroundDelivery::Init(hero, effectDataList);
  // One critical roll for the whole patch.
  SetupDamageDealer(damage, 0, /*canCritical=*/true, EAbilityKind::Ultimate);
}

void BurningTornadoOfTormentDelivery::Activate() {
  // Leaves a marker with the error reporting before the periodic damage begins.
  ErrorReportingService::WatchCrashCandidate("BurningTornadoOfTormentDelivery.RunDot",
                                             "Starting periodic damage loop");
  TickingGroundDelivery::Activate();
}

}  // namespace emberwall
