/*
 * Alternates punches between two dragons, breaks into bursts of fusion shots and runs a ticking
 * cone breath. For attacks, Activate picks the clip and leaves its choice in _isLeftPunch,
 * _isFusionCurrentHit and _fusionShotsLeft; OnActivate then reads these to choose the shot, muzzle
 * and statuses, so it relies on Activate having run first. The breath ability spawns a pooled
 * delivery, fills it in and activates it, after which a per-frame coroutine deals the ticks and
 * sends it back to the pool.
 */
#include "battle/heroes/cast/twin_dragneel.h"

#include <algorithm>
#include <cmath>

#include "battle/combat/collision_geometry.h"
#include "battle/combat/i_damage_dealer.h"
#include "battle/enemies/enemy_controller_base.h"
#include "battle/enemies/enemy_stat_modifier.h"
#include "battle/heroes/abilities/delivery_sweep.h"
#include "battle/heroes/hero_animation_controller.h"
#include "battle/heroes/hero_basic_stat_modifier.h"
#include "battle/projectiles/projectile_movements.h"
#include "config/modify_stat_data.h"
#include "engine/async/waits.h"
#include "foundation/random_draw.h"
#include "presentation/anim/figure_binding.h"
#include "presentation/pools/pool_manager.h"

namespace emberwall {

// ---- Punches and fusion shots

void TwinDragneelNormalAttack::DescribeMore(ember::TypeInfo& info) {
  info.fields.push_back(
      ember::detail::MakeField<&TwinDragneelNormalAttack::tfSecondaryMuzzle>("tfSecondaryMuzzle", true));
}

void TwinDragneelNormalAttack::AssignAnimation() {
  HeroBase* hero = owner.Get();
  HeroAnimationController* animation = hero ? hero->AnimationController() : nullptr;
  if (!animation) return;
  ember::Ref<TwinDragneelNormalAttack> self(this);
  // Activate may play any of these three clips, so each needs the completion callback that ends
  // the attack. The same names appear in PlaysAnimation, and the two lists must stay in step.
  for (const char* clip : {"attack", STR_ANIM_ATTACK_2, STR_ANIM_ATTACK_3}) {
    animation->RegisterAnimation(clip, nullptr, [self] {
      if (self) self->OnAnimationComplete();
    });
    animation->RegisterListener(clip, this);
  }
}

bool TwinDragneelNormalAttack::PlaysAnimation(const std::string& animName) const {
  return animName == "attack" || animName == STR_ANIM_ATTACK_2 || animName == STR_ANIM_ATTACK_3;
}

void TwinDragneelNormalAttack::OnAnimationComplete() { OnAnimationAttackComplete(); }

void TwinDragneelNormalAttack::Activate() {
  isCasting = true;
  ResetCountdownNormalAttack();
  const TwinDragneelNormalAttackData& data = _twinDragneelNormalAttackData;
  // A burst is rolled only when the last one is used up. With changeActive 25 and projectileCount
  // 3, a draw of 10 makes this attack and the next two fusion shots. The number is drawn before
  // isPassive1 is tested, so swapping the conditions would change how many random numbers are
  // used.
  if (_fusionShotsLeft <= 0 && RandomReal(0, 100) < data.changeActive && data.isPassive1)
    _fusionShotsLeft = data.projectileCount;
  HeroBase* hero = owner.Get();
  HeroAnimationController* animation = hero ? hero->AnimationController() : nullptr;
  if (_fusionShotsLeft > 0) {
    _isFusionCurrentHit = true;
    if (animation) animation->PlayAnimation(STR_ANIM_ATTACK_3, false, ScaleTime());
  } else {
    _isFusionCurrentHit = false;
    // The turn flips before the clip is chosen, and the flag starts false, so the first punch is
    // "attack". Fusion attacks leave the flag alone, and the punches resume where they stopped.
    _isLeftPunch = !_isLeftPunch;
    if (animation) animation->PlayAnimation(_isLeftPunch ? "attack" : STR_ANIM_ATTACK_2, false, ScaleTime());
  }
  if (HeroBasicStatModifier* stats = hero ? hero->StatModifier() : nullptr) stats->ModifyOnHitStats();
}

void TwinDragneelNormalAttack::OnActivate() {
  HeroBase* hero = owner.Get();
  if (!hero) return;
  if (_isFusionCurrentHit) {
    SpawnFusionProjectile(MuzzlePosition(*hero));
    _isFusionCurrentHit = false;
    // The burst is counted down when a shot is fired, not when its clip starts, so an attack cut
    // short before this point keeps its shot for the next one.
    --_fusionShotsLeft;
    return;
  }
  // The fire dragon throws the first punch ("attack") from the main muzzle, the ice dragon the second.
  const ember::Node* muzzle = _isLeftPunch ? tfAtkMuzzle.Get() : tfSecondaryMuzzle.Get();
  SpawnNormalProjectile(muzzle ? muzzle->WorldPosition() : MuzzlePosition(*hero));
}

bool TwinDragneelNormalAttack::RollsCombo() const {
  // The comparison is strict, so a comboChance of 0 never succeeds, while 100 passes for every
  // draw below 100.
  return RandomReal(0, 100) < _twinDragneelNormalAttackData.comboChance &&
         _twinDragneelNormalAttackData.isPassive1;
}

const EffectDataList& TwinDragneelNormalAttack::GetNormalAttackEffectData() const {
  return _isLeftPunch ? _twinDragneelNormalAttackData.effectBlazeDataList
                      : _twinDragneelNormalAttackData.effectForstDataList;
}

EffectDataList TwinDragneelNormalAttack::GetFusionEffectData() const {
  return Joined(_twinDragneelNormalAttackData.effectBlazeDataList,
                _twinDragneelNormalAttackData.effectForstDataList);
}

namespace {

// The path a template's move type gives a shot towards `target`; false for a type with none here.
bool SendShot(HeroProjectile& shot, ember::Vec2 from, ember::Vec2 target, bool allowArc) {
  switch (shot.MoveType()) {
    case EProjectileMoveType::ArcVertical:
      if (!allowArc) return false;
      shot.SetMovement(
          std::make_unique<ProjectileArcMovementVertical>(from, target, TwinDragneelNormalAttack::kArcHeight,
                                                          true, TwinDragneelNormalAttack::kArcTime),
          from);
      return true;
    case EProjectileMoveType::Direction:
      shot.SetMovement(std::make_unique<ProjectileDirectedMovement>(from, target), from);
      return true;
    case EProjectileMoveType::TowardY:
      // This movement is built without the target, so the aim point has no say in the path.
      shot.SetMovement(std::make_unique<ProjectileTowardYMovement>(), from);
      return true;
    default: return false;
  }
}

}  // namespace

void TwinDragneelNormalAttack::SpawnNormalProjectile(ember::Vec2 position) {
  HeroBase* hero = owner.Get();
  PoolManager* pools = PoolManager::Find();
  // The flag that chose the clip also chooses the template here and the statuses below, which
  // keeps picture, shot and effects on the same dragon.
  const PoolEntry& entry = _isLeftPunch ? poolEntry : secondaryPoolEntry;
  if (!hero || !pools || !entry.HasTemplate()) return;
  auto* shot = pools->Spawn<HeroProjectile>(entry, position);
  if (!shot) return;
  SendShot(*shot, position, FinalPosTarget(), /*allowArc=*/true);
  shot->SetupProjectile(flySpeed, lifeTime);
  // Statuses are rolled afresh for each shot; a failed roll still sends the shot, with an empty
  // effect list.
  shot->Init(hero, RollsCombo() ? GetNormalAttackEffectData() : EffectDataList{});
  shot->SetRegenMana(true);
}

void TwinDragneelNormalAttack::SpawnFusionProjectile(ember::Vec2 position) {
  HeroBase* hero = owner.Get();
  PoolManager* pools = PoolManager::Find();
  if (!hero || !pools || !fusionPoolEntry.HasTemplate()) return;
  auto* shot = pools->Spawn<FusionPowerProjectile>(fusionPoolEntry, position);
  if (!shot) return;
  SendShot(*shot, position, FinalPosTarget(), /*allowArc=*/false);
  shot->SetupProjectile(flySpeed, lifeTime);
  shot->Init(hero, RollsCombo() ? GetFusionEffectData() : EffectDataList{});
  shot->SetRegenMana(true);
}

void TwinDragneelNormalAttack::ListRecords(KeptRecords& records) {
  HeroNormalAttackAbility::ListRecords(records);
  records.push_back({&_twinDragneelNormalAttackData});
}

// ---- Flame-frost breath

void HeroAbilityFlameFrostBreath::Setup(HeroBase* hero) {
  HeroSkillAbility::Setup(hero);
  // A record with a zero or negative cooldown gets the default. It is written into the record
  // itself, so whoever reads the record through ListRecords sees it too.
  if (breathData.cooldown <= 0) breathData.cooldown = kDefaultCooldown;
  cooldown = CalculateFinalCooldown(breathData.cooldown);
}

void HeroAbilityFlameFrostBreath::OnActivate() {
  HeroBase* hero = owner.Get();
  PoolManager* pools = PoolManager::Find();
  if (!hero || !pools || !poolEntrySkill.HasTemplate()) return;
  const ember::Node* muzzle = tfAtkMuzzle.Get();
  // Along the muzzle's up axis (counter-clockwise degrees turn it to the left).
  const float rotation = muzzle ? muzzle->Rotation() : 0;
  const float radians = rotation * 3.14159265f / 180;
  // A rotation of 0 gives (0, 1), straight up, and 90 gives (-1, 0), to the left. With no muzzle
  // the breath therefore points up from the hero's own position.
  const ember::Vec2 direction{-std::sin(radians), std::cos(radians)};
  const ember::Vec2 at = muzzle ? muzzle->WorldPosition() : hero->WorldPosition();
  auto* breath = pools->Spawn<FlameFrostBreathDelivery>(poolEntrySkill, at, rotation);
  if (!breath) return;
  breath->Init(hero, breathData.effectDataList);
  breath->Setup(breathData, direction);
  breath->SetupDamageDealer(breathData.damagePercent, 0, /*canCritical=*/false, EAbilityKind::NormalAttack);
  // Activate comes last because it starts the tick loop, which needs the record, the cone's
  // direction and the damage dealer in place.
  breath->Activate();
}

void HeroAbilityFlameFrostBreath::ListRecords(KeptRecords& records) {
  records.push_back({&breathData, &breathData.cooldown});
}

void FlameFrostBreathDelivery::Awake() {
  HeroAbilityDelivery::Awake();
  BindFigure(skeletonController, GetNode());
}

void FlameFrostBreathDelivery::Init(HeroBase* hero, const EffectDataList& effectDataList) {
  HeroAbilityDelivery::Init(hero, effectDataList);
  SetupEffectApplier(effectDataList);
  skeletonController.Init();
  // The clip is registered with empty callbacks: it is only the picture, and neither the ticks nor
  // the end of the breath wait for it.
  skeletonController.RegisterAnimation(animName, {}, {}, {});
}

void FlameFrostBreathDelivery::Setup(const FlameFrostBreathData& data, ember::Vec2 direction) {
  _data = data;
  coneDirection = Normalized(direction);
}

void FlameFrostBreathDelivery::Activate() {
  _ticksDone = 0;
  _isRunning = true;
  SetExpired(false);
  if (skeletonController.State()) skeletonController.PlayAnimation(animName, false, 0, 1);
  // Each breath gets a new run number. A loop left over from an earlier use of this pooled object
  // finds that the number no longer matches and stops without touching the new breath's state or
  // returning it to the pool.
  TickLoopAsync(++_run);
}

ember::Task<void> FlameFrostBreathDelivery::TickLoopAsync(int run) {
  const double start = Time().time;
  float untilTick = 0;
  // The breath ends at whichever limit comes first. With tickInterval 0.5, tickCount 3 and
  // slowDuration 5 it ticks at about 0, 0.5 and 1 second and then stops; with slowDuration 0.8
  // only the first two ticks fit.
  while (_run == run && _isRunning && Time().time - start < _data.slowDuration &&
         _ticksDone < _data.tickCount) {
    if (untilTick <= 0) {
      DoTickDamage();
      ++_ticksDone;
      // The wait restarts from the full interval and any overshoot is dropped, so a tick lands on
      // a frame and there is at most one in a frame, even after a long one.
      untilTick = _data.tickInterval;
    }
    untilTick -= DeltaTime();
    co_await ember::NextFrame();
  }
  if (_run != run || !_isRunning) co_return;  // a disable or the pool ended it
  _isRunning = false;
  ReturnToPool();
}

void FlameFrostBreathDelivery::DoTickDamage() {
  const ember::Vec2 origin = WorldPosition();
  const float radius = _data.coneRadius;
  // The box encloses the whole circle the cone is cut from, so it serves as a coarse filter; the
  // cone test below decides who is really hit.
  const ember::Box box = ember::Box::Around(origin, {2 * radius, 2 * radius});
  for (const ember::Ref<EnemyControllerBase>& found : LiveEnemiesIn(box)) {
    EnemyControllerBase* enemy = found.Get();
    if (!enemy || enemy->IsDead() ||
        !CollisionGeometry::CircleVsCone(enemy->CenterPosition(), enemy->Size(), origin, radius,
                                         _data.coneAngleDeg, coneDirection))
      continue;
    if (IDamageDealer* dealer = DamageDealer()) dealer->InflictDamage(*enemy);
    // The damage just dealt may have killed the enemy, so life is tested again before the slow and
    // the effects are applied.
    if (_data.isPassive2 && !enemy->IsDead()) {
      ApplySlow(*enemy);
      if (HeroAbilityEffectApplier* applier = effectApplier.Get()) applier->ApplyEffect(enemy);
    }
    ResetOwnerDamage();
  }
}

void FlameFrostBreathDelivery::ApplySlow(EnemyControllerBase& enemy) const {
  // The percentage is negated to make it a reduction: 30 is added as -30. The time runs from the
  // tick, so a slow given late in the breath outlasts it.
  if (EnemyStatModifier* stats = enemy.StatModifier())
    stats->AddTimedModifyStatData(EStatType::MoveSpeed, EValueModifyType::More, -_data.slowPercent,
                                  _data.slowDuration);
}

void FlameFrostBreathDelivery::OnDisable() {
  // The loop sees the cleared flag on its next check and quits without returning the object to the
  // pool itself.
  _isRunning = false;
  HeroAbilityDelivery::OnDisable();
}

void FlameFrostBreathDelivery::ReturnToPool() {
  // The flag is cleared before the base class takes the object back, so a loop still waiting for
  // its next frame does not return it a second time.
  _isRunning = false;
  HeroAbilityDelivery::ReturnToPool();
}

}  // namespace emberwall
