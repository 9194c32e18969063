/*
 * Runs Thror's fight, which turns on one shared fact: whether the boss has changed phase. The
 * barrier, the rage and the ultimate can start only before that change, while the hammer works on
 * both sides of it with different figures and rules. An ability start mostly just plays a clip,
 * and the clip's "hit" events and end callbacks then deal damage, launch bombs or move the cast to
 * its next step. Those callbacks can arrive late, so the rage and the ultimate check a life or
 * version number before they act. Where a clip cannot be played, the rage, the ultimate and the
 * barrier's look go straight to their next step.
 */
#include "battle/enemies/abilities/thror_abilities.h"

#include <algorithm>
#include <cmath>

#include "battle/abilities/ability_caster.h"
#include "battle/combat/damage_info.h"
#include "battle/combat/stat_block.h"
#include "battle/enemies/abilities/ability_helpers.h"
#include "battle/enemies/abilities/kraken_abilities.h"
#include "battle/enemies/boss_raid_thror.h"
#include "battle/enemies/enemy_ability_caster.h"
#include "battle/enemies/enemy_controller_base.h"
#include "battle/enemies/enemy_stat_modifier.h"
#include "battle/enemies/rig_attack_utility.h"
#include "battle/wall/player_wall_controller.h"
#include "engine/anim/skeleton.h"
#include "engine/core/node.h"
#include "engine/core/type_info.h"
#include "presentation/camera/camera_shake_controller.h"
#include "presentation/fx/enemy_hit_fx.h"
#include "presentation/fx/fx_manager.h"
#include "presentation/pools/pool_manager.h"

namespace emberwall {

namespace {

BossRaidThror* AsThror(EnemyControllerBase* owner) { return dynamic_cast<BossRaidThror*>(owner); }

// False for a null owner or one of another type as well as after the phase change, so a caller
// that gets true may use the owner without a null check.
bool OnThrone(EnemyControllerBase* owner) {
  const BossRaidThror* thror = AsThror(owner);
  return thror && !thror->IsPhased();
}

// Accepts null, so delayed callbacks can ask this first and touch the owner only afterwards.
bool Fighting(const EnemyControllerBase* owner) { return owner && owner->IsPresent() && !owner->IsDead(); }

ThrorAnimationController* Figures(EnemyControllerBase* owner) {
  return owner ? dynamic_cast<ThrorAnimationController*>(owner->AnimationController()) : nullptr;
}

}  // namespace

// ---- The hammer

void ThrorNormalAttack::Setup(EnemyControllerBase* enemy) {
  EnemyNormalAttackAbility::Setup(enemy);
  _countAttackHit = 1;
  // One modifier object is made here and the same pointer is added at each start on foot; its
  // percentage is fixed at set-up.
  _atkSpeedModifyStat = std::make_shared<ModifyStatData>(EStatType::AttackSpeed, EValueModifyType::Percent,
                                                         GetStat(AbilityParam::ATK_SPD, 5));
}

// Depends only on the counter, which OnActivate flips, so the clip played and the clip whose hits
// are counted stay the same within one start.
std::string ThrorNormalAttack::GetAnimName() const { return _countAttackHit == 2 ? "attack2" : "attack"; }

void ThrorNormalAttack::SplitDamage(ember::anim::Skeleton* figure, const std::string& clip, float total) {
  // At least 1, so a clip without "hit" events cannot cause a division by zero below.
  _hitCount = std::max(1, RigAttackUtility::GetHitCount(figure, clip));
  // The fraction is dropped before the split: a total of 11.9 over 4 hits becomes 11, so 2 per hit
  // with 3 left over.
  const int damage = static_cast<int>(std::trunc(total));
  _damagePerHit = damage / _hitCount;
  _remainDamage = damage % _hitCount;
  // Read once per blow, so that all its hits carry the same critical flag.
  _isCritical = owner && owner->StatModifier() && owner->StatModifier()->IsCritical();
}

void ThrorNormalAttack::OnStartAbility() {
  const float speed = owner && owner->StatModifier() ? owner->StatModifier()->FinalAtkSpeed() : 1;
  // A normal attack never plays slower than 0.8: an attack speed of 0.5 gives 0.8, while 1.5 stays
  // 1.5. Other ability kinds play at 1.
  scaleTime = eAbilityKind == EAbilityKind::NormalAttack ? std::max(speed, 0.8f) : 1.0f;
  _currentHit = 0;
  ember::Ref<ThrorNormalAttack> self(this);
  auto on_hit = [self](const std::string&) {
    if (self) self->OnEventDamage();
  };
  ThrorAnimationController* figures = Figures(owner);
  // On foot the small figure plays the clip and its hits are counted on that figure. This branch
  // returns before the heavy roll, so "skill1" belongs to the throne alone. The speed was read
  // above, so the bonus added here first counts at the next start.
  if (AsThror(owner) && AsThror(owner)->IsPhased()) {
    const std::string clip = GetAnimName();
    if (figures) figures->PlayAnimationSmall(clip, false, scaleTime, 0, {}, {}, on_hit, "hit");
    SplitDamage(figures ? figures->SkeletonAnimationSmall() : nullptr, clip, FinalDamageOf(owner));
    // Each start adds the bonus once more, for the rest of the fight.
    if (owner->StatModifier()) owner->StatModifier()->AddModifyStat(_atkSpeedModifyStat);
    return;
  }
  const bool heavy = IsChanceActive();
  const std::string clip = heavy ? "skill1" : GetAnimName();
  // With DamagePercent 150 and a final damage of 20, the heavy blow totals 30 before the split.
  const float total =
      heavy ? GetStat(AbilityParam::DamagePercent, 100) / 100 * FinalDamageOf(owner) : FinalDamageOf(owner);
  if (EnemyAnimationController* anim = owner ? owner->AnimationController() : nullptr)
    anim->PlayAnimation(clip, false, scaleTime, 0, {}, {}, on_hit, "hit");
  SplitDamage(figures ? figures->SkeletonAnimation() : nullptr, clip, total);
}

void ThrorNormalAttack::OnActivate() {
  EnemyNormalAttackAbility::OnActivate();
  if (abilityCaster && abilityCaster->ShouldCancelNormalAttack()) return;
  // Flips 1 to 2 and 2 to 1. A cancelled attack returns above, so its clip comes up again next
  // time.
  _countAttackHit = _countAttackHit >= 2 ? 1 : 2;
}

void ThrorNormalAttack::OnEventDamage() {
  if (!Fighting(owner) || (abilityCaster && abilityCaster->ShouldCancelNormalAttack())) return;
  ++_currentHit;
  // The last hit carries the remainder, so the hits add up to the whole truncated damage: 11 over
  // 4 hits lands as 2, 2, 2 and 5.
  const int damage = _damagePerHit + (_currentHit == _hitCount ? _remainDamage : 0);
  PlayerWallController* wall = CurrentLevelWall();
  if (!wall) return;
  int part = 0;
  const ember::Vec2 at = wall->GetRandomHitPosition(part);
  wall->TakeDamage(DamageInfo(static_cast<float>(damage), at, _isCritical));
  PlayEnemyAttackFx(at);
}

// ---- The barrier

bool ThrorBarrier::CanActivate() { return cooldownTimer <= 0 && OnThrone(owner); }

void ThrorBarrier::OnStartAbility() { PlayOwnerAnimation(owner, STR_ANIM_SKILL); }

// The armour is granted before the look is spawned, so an empty pool costs only the visual. Both
// get the same duration but run on separate timers.
void ThrorBarrier::OnActivate() {
  if (!Fighting(owner) || !owner->StatModifier()) return;
  const float duration = GetStat(AbilityParam::BuffDuration, 0);
  owner->StatModifier()->AddTimedModifyStatData(EStatType::Armor, EValueModifyType::Flat,
                                                GetStat(AbilityParam::BuffPercent, 0), duration);
  const ember::Vec2 at = tfAtkMuzzle ? tfAtkMuzzle->WorldPosition() : owner->WorldPosition();
  auto* barrier = PoolManager::Ins().Spawn<ThrorBarrierDelivery>(poolEntry, at, 0);
  if (!barrier) return;
  barrier->Init(owner);
  barrier->Setup(duration);
}

void ThrorBarrierDelivery::Awake() {
  EnemyAbilityDelivery::Awake();
  // The clips chain through their end callbacks: "start" leads to the loop and "end" to the pool.
  // "loop" has none, because Update decides when it stops.
  BindSkeleton(skeletonController, GetNode(), "figure");
  RegisterOwnerClips(skeletonController, *this,
                     {{"start", &ThrorBarrierDelivery::OnStartComplete},
                      {"loop"},
                      {"end", &ThrorBarrierDelivery::ReturnToPool}});
}

// Resets both flags, since a pooled barrier is used again. A zero or negative duration still
// begins "start", but the next Update turns to "end".
void ThrorBarrierDelivery::Setup(float duration) {
  _duration = std::max(0.0f, duration);
  _isRunning = true;
  _isEnding = false;
  PlaySkeleton(skeletonController, "start", false, 1);
}

void ThrorBarrierDelivery::OnStartComplete() {
  // The time may run out or the boss may fall during "start"; the check keeps the loop from
  // replacing an "end" already under way.
  if (_isRunning) PlaySkeleton(skeletonController, "loop", true, 1);
}

void ThrorBarrierDelivery::Update() {
  if (!_isRunning) return;
  _duration -= DeltaTime();
  if (_duration <= 0 || !Fighting(owner)) PlayEndAnimation();
}

void ThrorBarrierDelivery::PlayEndAnimation() {
  if (_isEnding) return;
  _isRunning = false;
  _isEnding = true;
  // If "end" cannot be played, no callback will follow, so the barrier returns to its pool at
  // once.
  if (!PlaySkeleton(skeletonController, "end", false, 1)) ReturnToPool();
}

void ThrorBarrierDelivery::ReturnToPool() {
  _isRunning = false;
  _isEnding = false;
  PoolManager::Ins().Release(this);
}

// ---- The phase change

void ThrorRage::Setup(EnemyControllerBase* enemy) {
  // Read before the base set-up puts the boss's own range in the Range base.
  _attackRangeAfterRage = GetStat(AbilityParam::Range, DefaultAttackRangeAfterRage);
  _atkSpeedModifyStat = std::make_shared<ModifyStatData>(EStatType::AttackSpeed, EValueModifyType::Percent,
                                                         GetStat(AbilityParam::ATK_SPD, 300));
  _armor = std::make_shared<ModifyStatData>(ARMOR_BUFF_ID, EStatType::Armor, EValueModifyType::Percent,
                                            GetStat(AbilityParam::Armor, 50));
  // The parameter is a positive percentage and is negated here: 50 becomes a modifier of -50.
  _reduceDmg = std::make_shared<ModifyStatData>(DMG_DEBUFF_ID, EStatType::Damage, EValueModifyType::Percent,
                                                -GetStat(AbilityParam::DamagePercent, 50));
  _castLife = 0;
  EnemyActiveAbilityBase::Setup(enemy);
}

bool ThrorRage::CanActivate() {
  // OnThrone comes first because it also rules out a null owner, and it keeps the rage from
  // starting again after the phase change.
  return OnThrone(owner) && owner->IsEnemyBelowHpPercentage(GetStat(AbilityParam::HpPercentage, 40));
}

// Zero means no cast is running. A callback counts only if its captured life matches both the
// running cast and the boss's present life, so one left over from an earlier life does nothing.
bool ThrorRage::Current(std::uint32_t life) const {
  return life != 0 && life == _castLife && Fighting(owner) && owner->LifeCount() == life;
}

void ThrorRage::OnStartAbility() {
  _castLife = owner->LifeCount();
  const std::uint32_t life = _castLife;
  ember::Ref<ThrorRage> self(this);
  EnemyAnimationController* anim = owner->AnimationController();
  // Also at the clip's end, so that a fall without its event still brings Thror out.
  auto fall = [self, life] {
    if (self && self->Current(life)) self->OnPhaseEvent();
  };
  if (!anim) return fall();
  anim->PlayAnimation("die_normal", false, 1, 0, fall, {}, [fall](const std::string&) { fall(); }, "hit");
}

void ThrorRage::OnPhaseEvent() {
  BossRaidThror* thror = AsThror(owner);
  // The fall clip calls this at its event and again at its end; whichever comes second finds the
  // phase already changed and stops here.
  if (!thror || thror->IsPhased()) return;
  thror->ChangePhase();
  const std::uint32_t life = _castLife;
  ember::Ref<ThrorRage> self(this);
  auto shake = [](const std::string&) {
    if (CameraShakeController* shaker = CameraShakeController::Instance()) shaker->PlayCamShake();
  };
  // The rage finishes at the end of the spawn clip, or at once without figures; its "hit" events
  // only shake the camera.
  auto done = [self, life] {
    if (self && self->Current(life)) self->OnSpawnEnd();
  };
  if (ThrorAnimationController* figures = Figures(owner)) {
    figures->PlayAnimationSmall(BossRaidThror::STR_ANIM_NAME_SPAWN, false, 1, 0, done, {}, shake, "hit");
  } else {
    done();
  }
}

void ThrorRage::OnSpawnEnd() {
  // Cleared first, so that any callback still pending from this cast fails the check in Current.
  _castLife = 0;
  EnemyStatModifier* stats = owner->StatModifier();
  // The new range must be set before RefreshAbilityRanges, so that the refresh works from the
  // range on foot.
  stats->SetAttackRange(_attackRangeAfterRage);
  stats->AddModifyStat(_atkSpeedModifyStat);
  if (auto* caster = dynamic_cast<EnemyAbilityCaster*>(owner->AbilityCaster()))
    caster->RefreshAbilityRanges();
  stats->AddModifyStat(_armor);
  stats->AddModifyStat(_reduceDmg);
  SetAbilityState(AbilityPlayState::None);
  OnComplete();
  owner->SetMoveTarget();
  owner->ChangeMoveState();
}

void ThrorRage::ClearAbility() {
  EnemyActiveAbilityBase::ClearAbility();
  // Clips already playing may still call back; with no life recorded, they can no longer change
  // the phase or finish the rage.
  _castLife = 0;
  SetAbilityState(AbilityPlayState::None);
}

// ---- The volley

void ThrorUltimate::Setup(EnemyControllerBase* enemy) {
  EnemyUltAbility::Setup(enemy);
  _ultimateState = UltimateState::None;
  RefreshRuntimeValues();
}

bool ThrorUltimate::CanActivate() { return EnemyUltAbility::CanActivate() && OnThrone(owner); }

// Runs at set-up and again at each start, so a cast uses the boss's damage at that moment and its
// shots share the same values.
void ThrorUltimate::RefreshRuntimeValues() {
  const float damage = FinalDamageOf(owner);
  // Rounded up: 30 percent of a final damage of 55 is 16.5, which gives 17. The burn damage below
  // is rounded the same way.
  _dmg = static_cast<int>(std::ceil(GetStat(AbilityParam::DamagePercent, 100) / 100 * damage));
  _flySpeed = GetStat(AbilityParam::ProjectileSpeed, 24);
  _lifeTime = GetStat(AbilityParam::ProjectileLifeTime, 2);
  _arcHeight = GetStat(AbilityParam::ProjectileHeight, 2);
  // A fractional count rounds up and the least is one shot: 4.2 gives 5, and 0 gives 1.
  _attackCount = std::max(1, static_cast<int>(std::ceil(GetStat(AbilityParam::ShotCount, 5))));
  _duration = GetStat(AbilityParam::DotDuration, 0);
  _dotDmgMulti = GetStat(AbilityParam::DotDmgPercent, 0) / 100;
  _dotDmg = static_cast<int>(std::ceil(_dotDmgMulti * damage));
  _tickInterval = GetStat(AbilityParam::TickInterval, 0);
}

void ThrorUltimate::OnStartAbility() {
  RefreshRuntimeValues();
  _ultimateState = UltimateState::Starting;
  _currentAttackCount = 0;
  // Each callback of this cast captures the new number, so those of earlier casts no longer match.
  const int version = ++_castVersion;
  if (auto* boss = dynamic_cast<EnemyBossRaid*>(owner)) boss->BeginRageState();
  SetAbilityState(AbilityPlayState::Windup);
  ember::Ref<ThrorUltimate> self(this);
  EnemyAnimationController* anim = owner ? owner->AnimationController() : nullptr;
  // Without an animation controller the cast runs through all its steps at once and fires nothing:
  // no events means no shots, but the rage state is still ended.
  if (!anim) return OnStartAnimationComplete(version);
  anim->PlayAnimation(STR_ANIM_NAME_START, false, scaleTime, 0, [self, version] {
    if (self) self->OnStartAnimationComplete(version);
  });
}

void ThrorUltimate::OnStartAnimationComplete(int version) {
  if (version != _castVersion || _ultimateState == UltimateState::None) return;
  // A boss that fell during the start clip skips the volley, yet the cast is still closed in the
  // normal way.
  if (!Fighting(owner)) return CompleteUltimate(version);
  _ultimateState = UltimateState::Channeling;
  SetAbilityState(AbilityPlayState::Channel);
  PlayLoopAnimation(version);
}

void ThrorUltimate::PlayLoopAnimation(int version) {
  ember::Ref<ThrorUltimate> self(this);
  EnemyAnimationController* anim = owner->AnimationController();
  if (!anim) return EndChanneling(version);
  // The clip loops with no end callback; only the shot count in OnLoopEvent ends it.
  anim->PlayAnimation(
      STR_ANIM_NAME_LOOP, true, scaleTime, 0, {}, {},
      [self, version](const std::string&) {
        if (self) self->OnLoopEvent(version);
      },
      "hit");
}

void ThrorUltimate::OnLoopEvent(int version) {
  if (version != _castVersion || _ultimateState != UltimateState::Channeling) return;
  PlayerWallController* wall = CurrentLevelWall();
  if (wall && Fighting(owner)) {
    const ember::Vec2 from = tfAtkMuzzle ? tfAtkMuzzle->WorldPosition() : owner->WorldPosition();
    SpawnProjectile(from, wall->GetRandomHitPosition(_wallPart), _dmg, _flySpeed, _lifeTime, _arcHeight);
  }
  // An event counts even when there is no wall or the boss has fallen, so the volley cannot loop
  // forever. With 5 shots, the fifth event ends it.
  if (++_currentAttackCount >= _attackCount) EndChanneling(version);
}

void ThrorUltimate::SpawnProjectile(ember::Vec2 attackPosition, ember::Vec2 targetPos, int damage,
                                    float flySpeed, float lifeTime, float arcHeight) {
  const Shot shot{attackPosition, targetPos, damage, flySpeed, lifeTime, arcHeight};
  // No bomb from the pool: the shot still counts towards the volley.
  auto* bomb = dynamic_cast<ThrorDamageTicDelivery*>(Launch(*this, poolEntry, shot));
  if (!bomb) return;
  bomb->SetAim(targetPos);
  // The burn values come from the stored fields, not from the arguments, so RefreshRuntimeValues
  // must have run before a shot is launched.
  bomb->SetFireBomb(_duration, static_cast<float>(_dotDmg), _tickInterval);
}

void ThrorUltimate::EndChanneling(int version) {
  if (version != _castVersion || _ultimateState != UltimateState::Channeling) return;
  // Set before the end clip starts, so a further loop event can neither fire another bomb nor end
  // the channel twice.
  _ultimateState = UltimateState::Ending;
  SetAbilityState(AbilityPlayState::Recover);
  ember::Ref<ThrorUltimate> self(this);
  EnemyAnimationController* anim = owner ? owner->AnimationController() : nullptr;
  if (!anim) return CompleteUltimate(version);
  anim->PlayAnimation(STR_ANIM_NAME_END, false, scaleTime, 0, [self, version] {
    if (self) self->CompleteUltimate(version);
  });
}

void ThrorUltimate::CompleteUltimate(int version) {
  if (version != _castVersion || _ultimateState == UltimateState::None) return;
  // Set to None before OnComplete, so a repeated call for the same cast stops at the check above.
  _ultimateState = UltimateState::None;
  SetAbilityState(AbilityPlayState::None);
  OnComplete();
  if (auto* boss = dynamic_cast<EnemyBossRaid*>(owner)) boss->EndRageState(EBossRaidStatus::Normal);
}

void ThrorUltimate::ClearAbility() {
  EnemyUltAbility::ClearAbility();
  ++_castVersion;  // a cast cut short says nothing more
  _ultimateState = UltimateState::None;
  SetAbilityState(AbilityPlayState::None);
}

// ---- A bomb

void ThrorDamageTicDelivery::ImpactWithWall(ember::Collider& other) {
  // An expired bomb is ignored, so touching the wall again sets off no second blast.
  if (IsExpired() || !IsWall(other)) return;
  // Copied before the base handles the impact, so the blast lands at this flight's aim whatever
  // that handling does to the bomb. The blast marks the aim, not the point of contact.
  const ember::Vec2 aim = _targetPosition;
  FireBombProjectile::ImpactWithWall(other);
  if (FxManager* fx = FxManager::Find()) fx->PlayFxRocket(aim, static_cast<int>(ERocketFxType::RocketR4Fx));
}

}  // namespace emberwall
