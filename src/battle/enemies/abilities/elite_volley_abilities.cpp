/*
 * Turns one attack cast into a timed series of shots, and adds the burning patch a fire pot leaves
 * and the bonus gained at low hit points. The dodge, the fire pots and the normal attack read a
 * shot and pass it with a spawn callback to FireVolley, which runs under the token of their _life;
 * clearing or disabling the ability ends that life. A pot carries its burn numbers to the wall and
 * hands them to a pooled patch, which then ticks by itself. The low-health bonus reaches the
 * volleys through modifiers on ProjectileCount.
 */
#include "battle/enemies/abilities/elite_volley_abilities.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "battle/abilities/ability_caster.h"
#include "battle/combat/damage_info.h"
#include "battle/combat/stat_block.h"
#include "battle/enemies/enemy_ability_rules.h"
#include "battle/enemies/enemy_controller_base.h"
#include "battle/enemies/enemy_projectile_ability_base.h"
#include "battle/enemies/enemy_stat_modifier.h"
#include "battle/wall/player_wall_controller.h"
#include "engine/async/waits.h"
#include "engine/core/node.h"
#include "presentation/fx/fx_manager.h"
#include "presentation/pools/pool_manager.h"

namespace emberwall {

namespace {

using Shot = EnemyProjectileAbilityBase::Shot;

// The shot every volley of `ability` repeats, with its own arc-height fallback.
Shot ReadVolleyShot(const EnemyActiveAbilityBase& ability, float heightFallback) {
  Shot shot = EnemyProjectileAbilityBase::ReadShot(ability);
  shot.arcHeight = ability.GetStat(AbilityParam::ProjectileHeight, heightFallback);
  return shot;
}

// ProjectileCount (rounded half to even, at least 1) shots, ProjectileDelayTime (0.2, at least 0) seconds
// apart. Unless `fixedStart`, each shot leaves from where the muzzle is at that moment.
ember::Task<> FireVolley(EnemyActiveAbilityBase& ability, Shot shot, bool fixedStart,
                         std::function<void(const Shot&)> spawn) {
  // Read once before the first shot, so a bonus that arrives during a volley shows in the next
  // one. 2.5 gives 2 shots, 3.5 gives 4, and 0 or less still gives 1.
  const int count =
      std::max(1, static_cast<int>(std::nearbyint(ability.GetStat(AbilityParam::ProjectileCount, 1))));
  const float delay = std::max(0.0f, ability.GetStat(AbilityParam::ProjectileDelayTime, 0.2f));
  for (int i = 0; i < count; ++i) {
    if (!fixedStart)
      shot.from = ability.tfAtkMuzzle ? ability.tfAtkMuzzle->WorldPosition() : ability.WorldPosition();
    spawn(shot);
    // The wait lies between shots and not after the last: 3 shots at 0.2 leave at 0, 0.2 and 0.4
    // seconds. A delay of 0 fires the volley without suspending.
    if (i < count - 1 && delay > 0) co_await ember::Delay(delay);
  }
}

}  // namespace

// ---- Dodge and burst

void EnemyAbilityDeadeyeDodge::OnStartAbility() {
  const std::optional<SidestepTarget> step = StartSidestep(*this, dashCurve, _dashTw);
  // With no step to take, neither the clip nor _isLeft changes here; the burst in OnActivate does
  // not depend on it.
  if (!step) return;
  _isLeft = step->isLeft;
  // The clip is named for the side the bow faces: dashing left, it shoots from the right.
  PlayOwnerAnimation(owner, _isLeft ? STR_ANIM_SKILL_R : STR_ANIM_SKILL_L);
}

// The burst's callback holds a bare this, so it must not outlive the ability; that is why it runs
// under the token of _life.
void EnemyAbilityDeadeyeDodge::OnActivate() { FireBurstAsync().WithCancellation(_life.Token()); }

ember::Task<> EnemyAbilityDeadeyeDodge::FireBurstAsync() {
  co_await FireVolley(*this, ReadVolleyShot(*this, 2), false, [this](const Shot& shot) {
    SpawnProjectile(shot.from, shot.to, shot.damage, shot.flySpeed, shot.lifeTime, shot.arcHeight);
  });
}

void EnemyAbilityDeadeyeDodge::SpawnProjectile(ember::Vec2 attackPosition, ember::Vec2 targetPos, int damage,
                                               float flySpeed, float lifeTime, float arcHeight) {
  EnemyProjectileAbilityBase::Launch(*this, poolEntry,
                                     {attackPosition, targetPos, damage, flySpeed, lifeTime, arcHeight});
}

void EnemyAbilityDeadeyeDodge::ClearAbility() {
  EnemyActiveAbilityBase::ClearAbility();
  _dashTw.Kill();
  _life.EndLife();
}

void EnemyAbilityDeadeyeDodge::OnDisable() {
  _dashTw.Kill();
  _life.EndLife();
  EnemyActiveAbilityBase::OnDisable();
}

// ---- Die hard

void EnemyAbilityDieHard::Setup(EnemyControllerBase* enemy) {
  // Drops a watch left from an earlier Setup before a new one starts, so hit points are not
  // watched for a former owner.
  TearDown();
  EnemyActiveAbilityBase::Setup(enemy);
  _triggered = false;
  if (enemy) _hpSub.Watch(*enemy, [this] { CheckDieHard(); });
}

void EnemyAbilityDieHard::OnDisable() {
  TearDown();
  EnemyActiveAbilityBase::OnDisable();
}

void EnemyAbilityDieHard::OnDestroy() {
  TearDown();
  EnemyActiveAbilityBase::OnDestroy();
}

void EnemyAbilityDieHard::CheckDieHard() {
  if (_triggered || !owner) return;
  const float percent = GetStat(AbilityParam::IndexCount, 0);
  if (percent <= 0 || !HpAtOrBelowPercent(*owner, percent)) return;
  // Set before the bonus is applied, so a further hit-point change cannot add the modifiers twice
  // in one life.
  _triggered = true;
  ApplyDieHardBonus();
  TearDown();
}

void EnemyAbilityDieHard::ApplyDieHardBonus() {
  AbilityCaster* caster = abilityCaster.Get();
  if (!caster) return;
  auto add = [&](const std::string& id, std::vector<StatBlockModifier<AbilityParam>> modifiers) {
    // An id the caster does not know is skipped, so an enemy lacking one of these abilities still
    // gets the other bonuses.
    if (ActiveAbilityBase* ability = caster->GetAbility(id)) ability->AddDataModifier(modifiers, sourceId);
  };
  add(es1AbilityName, {{AbilityParam::ChanceActive, StatModKind::Flat, -es1ChanceActiveMinus},
                       {AbilityParam::ProjectileCount, StatModKind::Flat, es1ProjectileCountAdd}});
  add(es2AbilityName, {{AbilityParam::ProjectileCount, StatModKind::Flat, es2ProjectileCountAdd}});
  // The normal attack shares es2ProjectileCountAdd with the fire pots, so changing that field
  // moves both counts.
  add(normalAbilityName, {{AbilityParam::ProjectileCount, StatModKind::Flat, es2ProjectileCountAdd}});
}

// ---- Fire pots

void EnemyAbilityFireBomb::OnStartAbility() { PlayOwnerAnimation(owner, STR_ANIM_SKILL); }

void EnemyAbilityFireBomb::OnActivate() {
  // With ProjectileCount 2 one cast throws 3 pots: the base call's own, then the volley's two.
  EnemyProjectileAbilityBase::OnActivate();
  FireAsync().WithCancellation(_life.Token());
}

ember::Task<> EnemyAbilityFireBomb::FireAsync() {
  co_await FireVolley(*this, ReadVolleyShot(*this, 3), false, [this](const Shot& shot) {
    SpawnProjectile(shot.from, shot.to, shot.damage, shot.flySpeed, shot.lifeTime, shot.arcHeight);
  });
}

void EnemyAbilityFireBomb::SpawnProjectile(ember::Vec2 attackPosition, ember::Vec2 targetPos, int damage,
                                           float flySpeed, float lifeTime, float arcHeight) {
  // The cast is unchecked: poolEntry must name a pool whose objects are FireBombProjectile.
  auto* bomb = static_cast<FireBombProjectile*>(EnemyProjectileAbilityBase::Launch(
      *this, poolEntry, {attackPosition, targetPos, damage, flySpeed, lifeTime, arcHeight}));
  if (!bomb) return;
  // Taken from the owner's damage as each pot leaves, while the shot's own damage was read at the
  // start of the volley. 25 percent of 50 is 12.5, rounded up to a burn of 13 per tick.
  const float burn = std::ceil(GetStat(AbilityParam::DotDmgPercent, 0) / 100 * FinalDamageOf(owner));
  bomb->SetFireBomb(GetStat(AbilityParam::DotDuration, 0), burn, GetStat(AbilityParam::TickInterval, 0));
}

void EnemyAbilityFireBomb::ClearAbility() {
  EnemySkillAbility::ClearAbility();
  _life.EndLife();
}

void EnemyAbilityFireBomb::OnDisable() {
  _life.EndLife();
  EnemySkillAbility::OnDisable();
}

// ---- Elite normal attack

void EnemyNormalAttack::OnActivate() {
  EnemyRangeAttackAbility::OnActivate();
  // The muzzle is sampled once here, so the volley keeps one starting point even if the enemy
  // moves between shots.
  const ember::Vec2 from = tfAtkMuzzle ? tfAtkMuzzle->WorldPosition() : WorldPosition();
  OnActiveNormalAsync(from).WithCancellation(_life.Token());
}

ember::Task<> EnemyNormalAttack::OnActiveNormalAsync(ember::Vec2 from) {
  Shot first = ReadVolleyShot(*this, 3);
  first.from = from;
  co_await FireVolley(*this, first, true, [this](const Shot& shot) {
    EnemyRangeAttackAbility::SpawnProjectile(shot.from, shot.to, shot.damage, shot.flySpeed, shot.lifeTime,
                                             shot.arcHeight);
  });
}

void EnemyNormalAttack::ClearAbility() {
  EnemyRangeAttackAbility::ClearAbility();
  _life.EndLife();
}

void EnemyNormalAttack::OnDisable() {
  _life.EndLife();
  EnemyRangeAttackAbility::OnDisable();
}

// ---- The pot and its patch

void FireBombProjectile::SetFireBomb(float duration, float damage, float tickInterval) {
  _duration = duration;
  _dmg = damage;
  _tickInterval = tickInterval;
}

void FireBombProjectile::ImpactWithWall(ember::Collider& other) {
  // An expired pot has already left its patch, so a second contact with the wall does nothing.
  if (IsExpired() || !IsWall(other)) return;
  // Kept in a local because the effect is played after the pot went back to its pool.
  const ember::Vec2 at = WorldPosition();
  if (auto* patch = PoolManager::Ins().Spawn<FireBombDelivery>(poolEntry, at, 0)) {
    patch->Init(owner);
    patch->Setup(_duration, _dmg, _tickInterval);
  }
  _isExpired = true;
  ReturnToPool();
  PlayEnemyAttackFx(at);
}

void FireBombDelivery::Setup(float duration, float damage, float tickInterval) {
  _duration = duration;
  _dmg = damage;
  _tickInterval = tickInterval;
  // Patches are reused, so time gathered in the last burn is cleared; the first damage then comes
  // one full interval after landing.
  _tickRemaining = 0;
  _isActive = true;
}

void FireBombDelivery::Update() {
  if (!_isActive) return;
  const float dt = DeltaTime();
  if (dt <= 0) return;  // paused: the fire waits with the game
  _duration -= dt;
  _tickRemaining += dt;
  // Time beyond the interval is carried over: at 0.5 per tick and 0.3 per frame, the second frame
  // gathers 0.6, ticks and keeps 0.1. The tick is tested before the expiry below, so a burn can
  // still tick on the frame it ends.
  if (_tickRemaining >= _tickInterval) {
    _tickRemaining -= _tickInterval;
    DealDamage();
  }
  if (_duration <= 0) ReturnToPool();
}

void FireBombDelivery::DealDamage() {
  PlayerWallController* wall = CurrentLevelWall();
  if (!wall) return;
  wall->TakeDamage(DamageInfo(std::trunc(_dmg), WorldPosition(), false));
}

void FireBombDelivery::ReturnToPool() {
  _isActive = false;
  PoolManager::Ins().Release(this);
}

}  // namespace emberwall
