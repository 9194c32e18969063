/*
 * Drives a boss's lightning attacks: a blow that may release orbiting orbs, timed strikes that
 * stun board cells, a single transformation and a board-wide ult. The transformation links them,
 * as it finds the first two on the owner's caster and raises their ProjectileCount. Casts go from
 * OnStartAbility, which plays the clip and clears the once-per-cast flag, to OnActivate, which
 * delivers the effect; the transformation instead waits for its clip to end. Delayed work checks a
 * cancellation token or the owner's life count, so that nothing from an earlier cast or life takes
 * effect later.
 */
#include "battle/enemies/abilities/zues_abilities.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "battle/abilities/ability_caster.h"
#include "battle/board/character_group.h"
#include "battle/board/character_group_grid.h"
#include "battle/board/slot_manager.h"
#include "battle/combat/damage_info.h"
#include "battle/combat/stat_block.h"
#include "battle/enemies/abilities/ability_helpers.h"
#include "battle/enemies/animation_controller_rig.h"
#include "battle/enemies/enemy_ability_caster.h"
#include "battle/enemies/enemy_controller_base.h"
#include "battle/enemies/enemy_skeleton_fx_delivery.h"
#include "battle/enemies/enemy_stat_modifier.h"
#include "battle/wall/player_wall_controller.h"
#include "engine/async/waits.h"
#include "engine/core/node.h"
#include "foundation/extension_random.h"
#include "foundation/random_draw.h"
#include "presentation/camera/camera_shake_controller.h"
#include "presentation/pools/pool_manager.h"

namespace emberwall {

namespace {

constexpr float kTurn = 2 * std::numbers::pi_v<float>;
// Degrees in one radian: multiply to get degrees, divide to get radians. 90 / kDegrees is a
// quarter turn.
constexpr float kDegrees = 180 / std::numbers::pi_v<float>;

bool Fighting(const EnemyControllerBase* owner) { return owner && owner->IsPresent() && !owner->IsDead(); }

// Angle 0 lies on the +x side, three o'clock, and angles grow towards +y, so moving clockwise
// means lowering the angle.
ember::Vec2 OnCircle(ember::Vec2 centre, float radians, float radius) {
  return centre + ember::Vec2{std::cos(radians), std::sin(radians)} * radius;
}

// A one-shot look of the ability's pool entry at `at`.
void PlayLook(const ActiveAbilityBase& ability, EnemyControllerBase* owner, ember::Vec2 at) {
  if (ability.poolEntry.prefab.empty()) return;
  auto* look = PoolManager::Ins().Spawn<EnemySkeletonFxDelivery>(ability.poolEntry, at, 0);
  if (!look) return;
  look->Init(owner);
  look->Activate();
}

// Goes through the caster's list in order and returns the first match, which may also be of a type
// derived from T. Null when there is no owner, caster or match, so callers must check.
template <typename T>
T* FirstAbilityOf(EnemyControllerBase* owner) {
  if (!owner || !owner->AbilityCaster()) return nullptr;
  for (const auto& ability : owner->AbilityCaster()->abilities) {
    if (auto* found = dynamic_cast<T*>(ability.Get())) return found;
  }
  return nullptr;
}

}  // namespace

// ---- The blow and its orbs

void ZuesAttackAbility::OnActivate() {
  EnemyMeleeAttackAbility::OnActivate();
  // Checked after the melee blow, since the owner may no longer be fighting once the blow has run
  // its course.
  if (!Fighting(owner) || (abilityCaster && abilityCaster->ShouldCancelNormalAttack())) return;
  // The stat is a percentage: 10 passes for about one blow in ten, and 100 or more always passes.
  if (GetStat(AbilityParam::ChanceActive, DEFAULT_LIGHTNING_CHANCE_PERCENT) >= RandomReal(0, 100))
    SpawnLightningOrbs();
}

// 2.5 rounds to 2 and 3.5 to 4, while 0 still gives one orb.
int ZuesAttackAbility::OrbCount() const {
  return std::max(1, static_cast<int>(RoundHalfEven(GetStat(AbilityParam::ProjectileCount, 1))));
}

ember::Vec2 ZuesAttackAbility::GetLightningOrbSpawnPosition(ember::Vec2 center, float angleDeg) const {
  return OnCircle(center, angleDeg / kDegrees, lightningOrbRadius);
}

// Reads owner without a check, so callers must have made sure of it, as OnActivate does through
// Fighting. Without a wall there is nothing to fly at and no orb is spawned.
void ZuesAttackAbility::SpawnLightningOrbs() {
  const PlayerWallController* wall = CurrentLevelWall();
  if (!wall) return;
  const ember::Vec2 center = owner->WorldPosition();
  const ember::Vec2 target = wall->WorldPosition();
  // Rounded up, so a final damage of 25 gives 13 and small values do not drop to 0.
  const int damage = static_cast<int>(std::ceil(FinalDamageOf(owner) * LIGHTNING_DAMAGE_PERCENT / 100));
  const float speed = GetStat(AbilityParam::ProjectileSpeed, 10);
  const float life = GetStat(AbilityParam::ProjectileLifeTime, 8);
  const int count = OrbCount();
  for (int i = 0; i < count; ++i) {
    // Spreads the orbs evenly round the circle: four of them start at 0, 90, 180 and 270 degrees.
    const float angle = static_cast<float>(i) * 360 / static_cast<float>(count);
    const ember::Vec2 start = GetLightningOrbSpawnPosition(center + lightningOrbCenterOffset, angle);
    auto* orb = PoolManager::Ins().Spawn<EnemyProjectile>(poolEntry, start, 0);
    if (!orb) continue;
    // Each orb needs its own movement object, because that object stores the orb's progress.
    // Start, centre, offset and radius must match those behind `start`, or the orb would jump on
    // its first move.
    orb->SetPathFlight(
        std::make_shared<ZuesLightningOrbMovement>(center, lightningOrbCenterOffset, target,
                                                   lightningOrbRadius, angle, lightningOrbitRound),
        start);
    orb->Init(owner);
    orb->Setup(speed, life, damage);
    orb->Activate();
  }
}

ZuesLightningOrbMovement::ZuesLightningOrbMovement(ember::Vec2 center, ember::Vec2 centerOffset,
                                                   ember::Vec2 targetPosition, float radius,
                                                   float startAngleDeg, float orbitRound)
    : _center(center),
      _centerOffset(centerOffset),
      _targetPosition(targetPosition),
      _radius(std::max(radius, 0.01f)),
      _currentAngle(NormalizeAngle(startAngleDeg / kDegrees)) {
  // Computed in the body because it needs the normalized angle. The lower limit on _radius above
  // keeps Move from dividing by zero.
  _orbitAngleTotal = GetClockwiseAngleToThreeOClock(_currentAngle, orbitRound);
}

// fmod keeps the sign, so -90 degrees comes out as 270. A tiny negative angle can round up to a
// full turn when kTurn is added; the last line folds that back to 0.
float ZuesLightningOrbMovement::NormalizeAngle(float angle) {
  angle = std::fmod(angle, kTurn);
  if (angle < 0) angle += kTurn;
  return angle >= kTurn ? 0 : angle;
}

float ZuesLightningOrbMovement::GetClockwiseAngleToThreeOClock(float startAngle, float minimumOrbitRound) {
  const float least = std::max(minimumOrbitRound, 0.0f) * kTurn;
  // Going clockwise from an angle to 0 takes exactly that angle, and whole turns are added until
  // the minimum is met. For one round, a start at 0 turns 360 degrees, 90 turns 450 and 270 turns
  // 630, so orbs released together leave the circle one after another. The small tolerance stops a
  // rounding error from costing an extra lap.
  float total = startAngle;
  while (total < least - 1e-5f) total += kTurn;
  return total;
}

void ZuesLightningOrbMovement::Move(EnemyProjectile& shot, float dt) {
  if (!_isOrbiting) {
    shot.SetWorldPosition(shot.WorldPosition() + _direction * (shot.FlySpeed() * dt));
    return;
  }
  // Linear speed over radius is the turning speed: 10 over 4 is 2.5 radians a second, about 2.5
  // seconds a lap. The cap stops the last step from passing three o'clock.
  const float step = std::min(shot.FlySpeed() / _radius * dt, _orbitAngleTotal - _orbitAngleMoved);
  _currentAngle = NormalizeAngle(_currentAngle - step);
  _orbitAngleMoved += step;
  // Snaps to exactly 0, dropping the rounding error gathered over the steps, so every orb leaves
  // from the same point.
  if (_orbitAngleMoved >= _orbitAngleTotal) _currentAngle = 0;
  shot.SetWorldPosition(OnCircle(_center + _centerOffset, _currentAngle, _radius));
  if (_orbitAngleMoved < _orbitAngleTotal) return;
  _isOrbiting = false;
  // The heading is worked out once, when the orbit ends, and the straight flight starts with the
  // next Move. If the target lies on the exit point, _direction stays zero and the orb stays
  // there.
  const ember::Vec2 delta = _targetPosition - shot.WorldPosition();
  const float length = std::sqrt(delta.x * delta.x + delta.y * delta.y);
  if (length <= 0.00001f) return;
  _direction = delta / length;
  // Gives 0 for a heading straight up and -90 for one along +x.
  shot.SetRotation(-std::atan2(_direction.x, _direction.y) * kDegrees);
}

// ---- Lightning strikes

void ZuesSkill1Ability::Setup(EnemyControllerBase* enemy) {
  EnemySkillAbility::Setup(enemy);
  _grid = BoardGrid();
  // The timer starts full, so the first cast also has to wait out the cooldown.
  ResetCooldownTimerWithFallback();
}

void ZuesSkill1Ability::ResetCooldownTimerWithFallback() {
  cooldownTimer = GetStat(AbilityParam::Cooldown, DEFAULT_COOLDOWN);
}

void ZuesSkill1Ability::OnStartAbility() {
  _hasActivated = false;
  // Ends strikes and stuns still pending from the previous cast. This must come before OnActivate
  // takes its token, or the new cast would be cancelled as well.
  ResetCastCts();
  if (abilityCaster) abilityCaster->BlockNormalFor(std::max(GetStat(AbilityParam::CastTime, 0.42f), 0.05f));
  scaleTime = 1;
  PlayOwnerAnimation(owner, STR_ANIM_RIG);
}

void ZuesSkill1Ability::OnActivate() {
  // A second call within the same cast does nothing; OnStartAbility opens the next one.
  if (_hasActivated) return;
  _hasActivated = true;
  const ember::CancellationToken token = _castCts.Token();
  CastLightningStrikesAsync(token).WithCancellation(token);
}

std::vector<CharacterGroup*> ZuesSkill1Ability::GetLightningTargets(int count) const {
  std::vector<CharacterGroup*> candidates;
  if (!_grid) return candidates;
  for (int id = 0; id < _grid->Count(); ++id) {
    CharacterGroup* cell = _grid->GetById(id);
    if (!cell || cell->IsEmpty() || (ignoreLocked && cell->IsLocked())) continue;
    candidates.push_back(cell);
  }
  // With no suitable cell the lightning still falls, on random cells; one that is empty at impact
  // stuns nobody.
  if (candidates.empty()) {
    for (const auto& cell : _grid->GetRandomGroups(count)) candidates.push_back(cell.Get());
    return candidates;
  }
  return GetRandomUniqueElements(candidates, count);
}

ember::Task<> ZuesSkill1Ability::CastLightningStrikesAsync(ember::CancellationToken token) {
  if (!_grid) co_return;
  const int count = std::max(
      1, static_cast<int>(RoundHalfEven(GetStat(AbilityParam::ProjectileCount, DEFAULT_PROJECTILE_COUNT))));
  const std::vector<CharacterGroup*> targets = GetLightningTargets(count);
  const float delay = std::max(0.0f, GetStat(AbilityParam::ProjectileDelayTime, DEFAULT_PROJECTILE_DELAY));
  // Refs are kept across the waits because a cell may go away between strikes;
  // SpawnLightningStrike then gets null and skips it.
  std::vector<ember::Ref<CharacterGroup>> cells(targets.begin(), targets.end());
  for (std::size_t i = 0; i < cells.size(); ++i) {
    if (token.IsCancelled()) co_return;
    SpawnLightningStrike(cells[i].Get(), token);
    // No wait follows the last strike. Five strikes 0.1 seconds apart land over 0.4 seconds, and a
    // delay of 0 drops them all at once.
    if (i + 1 < cells.size() && delay > 0) co_await ember::Delay(delay);
  }
}

void ZuesSkill1Ability::SpawnLightningStrike(CharacterGroup* cell, ember::CancellationToken token) {
  if (!cell) return;
  PlayLook(*this, owner, cell->WorldPosition());
  // Passes the id and not the pointer, so the cell is looked up again at impact and the stun
  // reaches whoever stands there then.
  ApplyStunAfterDelayAsync(cell->GroupId(), token).WithCancellation(token);
}

ember::Task<> ZuesSkill1Ability::ApplyStunAfterDelayAsync(int groupId, ember::CancellationToken token) {
  if (const float wait = std::max(0.0f, impactDelay); wait > 0) co_await ember::Delay(wait);
  if (token.IsCancelled() || !_grid) co_return;
  const CharacterGroup* cell = _grid->GetById(groupId);
  if (!cell || cell->IsEmpty()) co_return;
  ApplyStatusToHeroesOf(*cell, EHeroStatus::Stunned,
                        GetStat(AbilityParam::BuffDuration, DEFAULT_STUN_DURATION));
}

void ZuesSkill1Ability::OnComplete() {
  EnemySkillAbility::OnComplete();
  // Runs after the base so that this cooldown, with its fallback, is the value that stands.
  ResetCooldownTimerWithFallback();
}

// Cancelling also drops stuns whose lightning has already been shown but whose impactDelay has not
// yet passed.
void ZuesSkill1Ability::ClearAbility() {
  EnemySkillAbility::ClearAbility();
  CancelCastCts();
}

void ZuesSkill1Ability::OnDisable() {
  CancelCastCts();
  EnemySkillAbility::OnDisable();
}

void ZuesSkill1Ability::OnDestroy() {
  CancelCastCts();
  EnemySkillAbility::OnDestroy();
}

// ---- The transformation

void ZuesSkill2Ability::Setup(EnemyControllerBase* enemy) {
  EnemySkillAbility::Setup(enemy);
  _hasActivated = _hasCompleted = _hasAppliedAttackBonus = _hasAppliedSkill1Bonus = false;
  _life = 0;
}

// The threshold is a percentage of hit points; the fallback of 0 turns the transformation off.
bool ZuesSkill2Ability::IsHpBelowActivationThreshold() const {
  const float threshold = GetStat(AbilityParam::IndexCount, 0);
  return owner && threshold > 0 && HpAtOrBelowPercent(*owner, threshold);
}

bool ZuesSkill2Ability::CanActivate() {
  return !_hasActivated && cooldownTimer <= 0 && IsHpBelowActivationThreshold();
}

void ZuesSkill2Ability::OnStartAbility() {
  if (_hasActivated || !owner) return;
  _hasActivated = true;
  _hasCompleted = false;
  _life = owner->LifeCount();
  ember::Ref<ZuesSkill2Ability> self(this);
  const std::uint32_t life = _life;
  // The clip may end after the boss has died or begun another life, so the callback acts only if
  // the ability still exists, the boss is fighting and the life count is that of the cast.
  auto done = [self, life] {
    if (self && self->_life == life && Fighting(self->owner) && self->owner->LifeCount() == life)
      self->OnClipEnd();
  };
  EnemyAnimationController* anim = owner->AnimationController();
  // Without an animation controller there is no clip to wait for, so the transformation happens at
  // once.
  if (!anim) return done();
  anim->PlayAnimation(STR_ANIM_RIG, false, scaleTime, 0, done);
}

void ZuesSkill2Ability::OnClipEnd() {
  ApplyTransformedSkin();
  ApplySkill1ProjectileCountBonus();
  ApplyAttackProjectileCountBonus();
  OnComplete();
}

void ZuesSkill2Ability::OnComplete() {
  // Completion can be asked for more than once, and only the first call reaches the base.
  // OnClipEnd applies its changes before coming here, so they do not depend on this flag.
  if (_hasCompleted) return;
  _hasCompleted = true;
  SetAbilityState(AbilityPlayState::None);
  EnemySkillAbility::OnComplete();
}

void ZuesSkill2Ability::ApplyTransformedSkin() {
  if (EnemyAnimationController* anim = owner ? owner->AnimationController() : nullptr)
    anim->SetSkin(transformedSkin);
  if (owner) owner->SetTransform(true);
}

// The flag keeps the flat bonus from being added twice, and is set even when the owner has no such
// ability. The amount comes from this ability's ShotCount but goes to the strikes'
// ProjectileCount: 5 strikes with a bonus of 3 become 8.
void ZuesSkill2Ability::ApplySkill1ProjectileCountBonus() {
  if (_hasAppliedSkill1Bonus) return;
  _hasAppliedSkill1Bonus = true;
  if (auto* strikes = FirstAbilityOf<ZuesSkill1Ability>(owner)) {
    strikes->AddDataModifier({{AbilityParam::ProjectileCount, StatModKind::Flat,
                               GetStat(AbilityParam::ShotCount, DEFAULT_SKILL_1_PROJECTILE_COUNT_ADD)}},
                             TRANSFORM_SOURCE_ID);
  }
}

// Here this ability's own ProjectileCount is the bonus, not a number of shots it fires: 1 orb with
// a bonus of 10 becomes 11.
void ZuesSkill2Ability::ApplyAttackProjectileCountBonus() {
  if (_hasAppliedAttackBonus) return;
  _hasAppliedAttackBonus = true;
  if (auto* attack = FirstAbilityOf<ZuesAttackAbility>(owner)) {
    attack->AddDataModifier({{AbilityParam::ProjectileCount, StatModKind::Flat,
                              GetStat(AbilityParam::ProjectileCount, DEFAULT_ATTACK_PROJECTILE_COUNT_ADD)}},
                            TRANSFORM_SOURCE_ID);
  }
}

// ---- The storm

void ZuesSkill3Ability::OnStartAbility() {
  _hasActivated = false;
  if (abilityCaster) abilityCaster->BlockNormalFor(std::max(GetStat(AbilityParam::CastTime, 0.42f), 0.05f));
  scaleTime = 1;
  PlayOwnerAnimation(owner, STR_ANIM_SKILL);
}

void ZuesSkill3Ability::OnActivate() {
  // ApplyDamageToWall uses owner unchecked and relies on this test.
  if (_hasActivated || !Fighting(owner)) return;
  _hasActivated = true;
  if (CameraShakeController* shaker = CameraShakeController::Instance()) shaker->PlayCamShake();
  PlayWallFx();
  ApplyStunToAllUnits();
  ApplyDamageToWall();
}

void ZuesSkill3Ability::PlayWallFx() {
  if (const PlayerWallController* wall = CurrentLevelWall()) PlayLook(*this, owner, wall->WorldPosition());
}

// Does not look at IsLocked, unlike the targeting of the timed strikes.
void ZuesSkill3Ability::ApplyStunToAllUnits() {
  const SlotManager* slots = SlotManager::Find();
  if (!slots) return;
  const float seconds = GetStat(AbilityParam::BuffDuration, DEFAULT_STUN_DURATION);
  for (const auto& cell : slots->CharacterGroups()) {
    if (cell && !cell->IsEmpty()) ApplyStatusToHeroesOf(*cell, EHeroStatus::Stunned, seconds);
  }
}

void ZuesSkill3Ability::ApplyDamageToWall() {
  if (!CurrentLevelWall()) return;
  HitWall(*owner, BigNumber(GetStat(AbilityParam::DamagePercent, 100) / 100 * FinalDamageOf(owner)),
          owner->WorldPosition());
}

}  // namespace emberwall
