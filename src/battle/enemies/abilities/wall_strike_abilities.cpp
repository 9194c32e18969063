/*
 * Gives several enemies their own way of hurting the wall, either as a replacement for the normal
 * attack or as an effect counted from it. The replacements share StrikeWall, whose result tells a
 * self-destructing attacker whether its blow went through. The burn instead listens to the
 * caster's normal attacks and runs as a cancellable coroutine, and the dash listens to the owner's
 * first hit. Listeners, burn and dash are all dropped on disable and the listeners bound again on
 * enable, so a reused enemy starts afresh.
 */
#include "battle/enemies/abilities/wall_strike_abilities.h"

#include <algorithm>

#include "battle/abilities/ability_caster.h"
#include "battle/board/map_bounds_manager.h"
#include "battle/enemies/abilities/ability_helpers.h"
#include "battle/enemies/enemy_ability_caster.h"
#include "battle/enemies/enemy_ability_rules.h"
#include "battle/enemies/enemy_controller_base.h"
#include "battle/enemies/enemy_stat_modifier.h"
#include "engine/async/waits.h"
#include "engine/scene/sprite_renderer.h"

namespace emberwall {

namespace {

// The hooks of a normal attack, then its own wall hit with a spark; false when a run rule cancelled it.
bool StrikeWall(EnemyNormalAttackAbility& ability, EnemyControllerBase* owner) {
  // The qualified call bypasses virtual dispatch. A plain OnActivate() would land in the override
  // that called StrikeWall and recurse without end. The base hooks run even when the wall hit is
  // then cancelled.
  ability.EnemyNormalAttackAbility::OnActivate();
  if (!owner || (ability.abilityCaster && ability.abilityCaster->ShouldCancelNormalAttack())) return false;
  // A final damage of 80 with DamagePercent 150 gives a hit of 120.
  HitWallDirect(*owner, FinalDamageOf(owner) * ability.GetStat(AbilityParam::DamagePercent, 100) / 100,
                ability.WorldPosition());
  return true;
}

}  // namespace

// ---- Warrior

void WarriorAttackAbility::Setup(EnemyControllerBase* enemy) {
  EnemyActiveAbilityBase::Setup(enemy);
  eAbilityKind = EAbilityKind::Passive;
  _countAttackHit = 0;
  Bind();
}

// Both Setup and OnEnable come here, because OnDisable drops the hook and an enemy may be enabled
// again. The caster is looked up just once, while abilityCaster is still unset.
void WarriorAttackAbility::Bind() {
  if (!abilityCaster && owner) abilityCaster = owner->AbilityCaster();
  _perAttack.Bind(abilityCaster.Get(), *this, &WarriorAttackAbility::OnPerNormalAttack);
}

void WarriorAttackAbility::Unbind() { _perAttack.Unbind(); }

void WarriorAttackAbility::OnEnable() {
  EnemyActiveAbilityBase::OnEnable();
  _countAttackHit = 0;
  if (owner) Bind();
}

void WarriorAttackAbility::OnDisable() {
  Unbind();
  StopDot();
  EnemyActiveAbilityBase::OnDisable();
}

// With PerHit 3, two attacks only count and the third resets the counter and starts the burn.
// Fractions are cut off, and values below 1 mean every attack.
void WarriorAttackAbility::OnPerNormalAttack() {
  ++_countAttackHit;
  if (_countAttackHit < std::max(1, static_cast<int>(GetStat(AbilityParam::PerHit, 1)))) return;
  _countAttackHit = 0;
  StartDot();
}

void WarriorAttackAbility::StartDot() {
  StopDot();
  PlayOwnerAnimation(owner, "skill_loop", true);
  const float duration = GetStat(AbilityParam::DotDuration, 0);
  const float interval = GetStat(AbilityParam::TickInterval, 1);
  // The default duration of 0 means no burn, though the old one has been stopped and the animation
  // started. A zero interval would keep RunDot's loop from ever advancing.
  if (duration <= 0 || interval <= 0) return;
  _dotCts = std::make_unique<ember::CancellationSource>();
  RunDot(duration, interval).WithCancellation(_dotCts->Token());
}

void WarriorAttackAbility::StopDot() {
  if (!_dotCts) return;
  // The member is emptied before Cancel, so anything that runs during the cancellation already
  // sees no burn.
  std::unique_ptr<ember::CancellationSource> running = std::move(_dotCts);
  running->Cancel();
}

// The first tick falls at once. A duration of 3 with interval 1 ticks at 0, 1 and 2 seconds and
// ends at 3; a duration of 2.5 gives the same three ticks. The reset at the end makes IsBurning
// false.
ember::Task<> WarriorAttackAbility::RunDot(float duration, float interval) {
  for (float elapsed = 0; elapsed < duration; elapsed += interval) {
    DealDotTick();
    co_await ember::Delay(interval);
  }
  _dotCts.reset();
}

// Damage is read anew at each tick, so a change in the owner's stats alters a burn that is already
// running.
void WarriorAttackAbility::DealDotTick() {
  const float percent = GetStat(AbilityParam::DotDmgPercent, 100);
  if (percent <= 0 || !owner) return;
  HitWallDirect(*owner, percent / 100 * FinalDamageOf(owner), WorldPosition());
}

// ---- Assassin

void AssassinAttackAbility::Setup(EnemyControllerBase* enemy) {
  EnemyNormalAttackAbility::Setup(enemy);
  BindFirstHit();
}

// Unbinding first keeps Setup followed by OnEnable from registering the listener twice.
// _boundOwner remembers who holds the listener, so it is removed from that enemy even if owner has
// changed since.
void AssassinAttackAbility::BindFirstHit() {
  UnbindFirstHit();
  if (!owner) return;
  _boundOwner = owner;
  _firstHit = owner->onFirstHit.Add(*this, &AssassinAttackAbility::Owner_OnStartAttack);
}

void AssassinAttackAbility::UnbindFirstHit() {
  if (_boundOwner && _firstHit) _boundOwner->onFirstHit.Remove(_firstHit);
  _firstHit = {};
  _boundOwner = nullptr;
}

void AssassinAttackAbility::OnEnable() {
  EnemyNormalAttackAbility::OnEnable();
  isAttackFirst = true;
  if (owner) BindFirstHit();
}

void AssassinAttackAbility::OnDisable() {
  UnbindFirstHit();
  _dashTw.Kill();
  _dashTw = {};
  EnemyNormalAttackAbility::OnDisable();
}

void AssassinAttackAbility::ClearAbility() {
  EnemyNormalAttackAbility::ClearAbility();
  _dashTw.Kill();
}

// Runs on the owner's onFirstHit event, not on an attack. The flag is used up before the bounds
// are looked up, so without a MapBoundsManager the dash is forgone until the next enable.
void AssassinAttackAbility::Owner_OnStartAttack() {
  if (!isAttackFirst) return;
  isAttackFirst = false;
  MapBoundsManager* bounds = MapBoundsManager::Find();
  if (!owner || !bounds) return;
  const MapRect& map = bounds->BoundsMap();
  const ember::Vec2 from = owner->WorldPosition();
  const SidestepTarget step = ChooseSidestep(from.x, map.x, map.width, 2);
  _isLeft = step.isLeft;
  // The clamp keeps the dash on the map: from y 1 with the map's lower edge at 0, the goal is 0
  // and not -1.
  const ember::Vec2 to{step.x, std::clamp(from.y - 2, map.y, map.y + map.height)};
  _dashTw.Kill();
  // The tween holds a Ref rather than the raw pointer, so its steps do nothing once the enemy is
  // gone.
  ember::Ref<EnemyControllerBase> mover(owner);
  _dashTw = ember::TweenVec2(*this, from, to, 0.2, [mover](ember::Vec2 at) {
              if (mover) mover->SetWorldPosition(at);
            }).SetEase(dashCurve);
}

void AssassinAttackAbility::OnActivate() { StrikeWall(*this, owner); }

// ---- Self-destructing attacks

void BomberAttackAbility::OnActivate() {
  // Kill, not a bare death: the body must stop being a target and drop its statuses at once.
  if (StrikeWall(*this, owner) && owner && !owner->IsDead()) owner->Kill();
}

// A cancelled strike leaves the enemy alive. The IsDead check skips Kill if the enemy already died
// during its own strike.
void W16AttackAbility::OnActivate() {
  if (StrikeWall(*this, owner) && owner && !owner->IsDead()) owner->Kill();
}

}  // namespace emberwall
