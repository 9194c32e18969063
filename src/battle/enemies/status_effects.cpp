/*
 * Acts on an enemy by three routes: statuses go to its EnemyStatusApplier, speed changes to its
 * EnemyStatModifier and damage to TakeDamage. An effect begins in OnStart, takes re-applications
 * in OnStacked or Stack and spends its time in UpdateCore or OnTick. Slow and explosion also take
 * back in OnRemoved what they put on the enemy. The owner can vanish before its effect does, so
 * the methods test Alive or the pointer from Owner().Get() before they use it.
 */
#include "battle/enemies/status_effects.h"

#include <algorithm>
#include <cmath>

#include "battle/abilities/ability_enums.h"
#include "battle/combat/collision_geometry.h"
#include "battle/combat/hero_damage_info.h"
#include "battle/enemies/effect_explosion_delivery.h"
#include "battle/enemies/enemy_controller_base.h"
#include "battle/enemies/enemy_neighbours.h"
#include "battle/enemies/enemy_stat_modifier.h"
#include "battle/enemies/enemy_status_applier.h"
#include "battle/heroes/hero_base.h"
#include "battle/heroes/hero_basic_stat_modifier.h"
#include "presentation/pools/pool_manager.h"

namespace emberwall {

namespace {

HeroDamageInfo StatusHit(const BigNumber& damage, EEnemyStatus source, const std::string& hero_id) {
  HeroDamageInfo hit(damage, false, EAbilityKind::NormalAttack);
  hit.heroId = hero_id;
  hit.statusSource = source;
  return hit;
}

// Gives 0 when the enemy has no last attacker or that hero has no stat modifier; Splash then
// raises the result to its minimum of 1.
float LastAttackerDamage(const EnemyControllerBase& enemy) {
  HeroBase* hero = enemy.LastAttackerHero();
  if (!hero || !hero->basicStatModifier) return 0;
  return hero->basicStatModifier->FinalDamage().ToFloat();
}

}  // namespace

// ---- Stun

void StunEffect::OnStart() {
  TimedEffectBase::OnStart();
  if (Data()->isSpreadSource) Spread();
}

void StunEffect::OnStacked(const std::shared_ptr<StunEffectData>& next) {
  if (next->isSpreadSource) Spread();
}

void StunEffect::Spread() {
  EnemyControllerBase* owner = Owner().Get();
  if (!owner) return;
  const StunEffectData& data = *Data();
  int handled = 0;
  ForEachEnemyInBox(owner->CenterPosition(), data.aoeSize, [&](EnemyControllerBase& other) {
    // Tested before anything else, so an extraTargetCount of 0 stuns nobody.
    if (handled >= data.extraTargetCount) return false;
    if (&other == owner || other.IsDead()) return true;
    if (!CollisionGeometry::CircleVsRect(other.CenterPosition(), other.Size(), owner->CenterPosition(),
                                         data.aoeSize))
      return true;
    // The copy is not a spread source, so a neighbour neither spreads when this stun starts nor
    // when it stacks on a running one. Without that, two enemies side by side could keep stunning
    // each other.
    StunEffectData spread(100, data.duration);
    spread.aoeSize = data.aoeSize;
    spread.extraTargetCount = data.extraTargetCount;
    spread.isSpreadSource = false;
    if (EnemyStatusApplier* status = other.StatusApplier()) status->ApplyEffect(spread);
    ++handled;
    return handled < data.extraTargetCount;
  });
}

// ---- Freeze

Guid FrozenEffect::SlowGuid() {
  static const Guid guid = GuidUtils::CreateGuidFromString("BuffSlowGuid");
  return guid;
}

void FrozenEffect::OnStart() {
  TimedEffectBase::OnStart();
  Splash();
}

void FrozenEffect::Splash() {
  EnemyControllerBase* owner = Owner().Get();
  if (!owner || !Alive()) return;
  const FrozenEffectData& data = *Data();
  // An attacker damage of 200 at 30 percent gives 60; 2 at 10 percent gives 0.2 and is raised to
  // 1, so a splash hit is never below 1.
  const float damage = std::max(LastAttackerDamage(*owner) * data.aoeDamagePercent / 100, 1.0f);
  ForEachEnemyInBox(owner->CenterPosition(), data.aoeSize, [&](EnemyControllerBase& other) {
    if (&other == owner || other.IsDead()) return true;
    if (!CollisionGeometry::CircleVsRect(other.CenterPosition(), other.Size(), owner->CenterPosition(),
                                         data.aoeSize))
      return true;
    other.TakeDamage(StatusHit(BigNumber(damage), EEnemyStatus::Frozen, {}), ElementType::None);
    if (EnemyStatModifier* stats = other.StatModifier()) {
      // Every splash from any frozen enemy uses the same SlowGuid, so overlapping splashes do not
      // each add their own slow to a neighbour.
      stats->AddTimedModifyStatData(SlowGuid(), EStatType::MoveSpeed, EValueModifyType::Percent,
                                    -data.slowPercent, data.duration);
    }
    return true;
  });
}

// ---- Slow

void SlowMovementEffect::OnStart() {
  EffectBase::OnStart();
  AddStack(*Data());
}

void SlowMovementEffect::Stack(const std::shared_ptr<EffectData>& data) {
  // A null or differently typed description fails the cast and is ignored.
  if (auto* slow = dynamic_cast<const SlowMovementEffectData*>(data.get())) AddStack(*slow);
}

void SlowMovementEffect::AddStack(const SlowMovementEffectData& data) {
  SlowStack stack;
  stack._remainingDuration = data.duration;
  // Each stack gets an id of its own, so that its modifier can later be withdrawn without touching
  // those of the other stacks.
  stack._id = ModifyStatData::NewId();
  if (Alive()) {
    EnemyStatModifier* stats = Owner()->StatModifier();
    // The absolute value makes the sign in the data irrelevant: 30 and -30 both become -30 percent
    // move speed.
    stats->AddModifyStat(std::make_shared<ModifyStatData>(
        stack._id, EStatType::MoveSpeed, EValueModifyType::Percent, -std::abs(data.slowPercentage)));
  }
  _stacks.push_back(std::move(stack));
}

void SlowMovementEffect::UpdateCore(float dt) {
  if (!Alive()) return Remove();
  EnemyStatModifier* stats = Owner()->StatModifier();
  bool changed = false;
  for (SlowStack& stack : _stacks) {
    if (stack._remainingDuration <= 0) continue;
    stack._remainingDuration -= dt;
    if (stack._remainingDuration <= 0) {
      stats->RemoveModifyStatData(stack._id);
      changed = true;
    }
  }
  // Asked for once after the loop, however many stacks ran out in this update. With 0.5 and 2
  // seconds left and a dt of 0.6, the first modifier goes, speed is recalculated and one stack
  // stays with 1.4.
  if (changed) stats->ReCalculateFinalStats(EStatType::MoveSpeed);
  // Walks from the back, since an erase shifts only the elements behind it, which have already
  // been checked.
  for (std::size_t i = _stacks.size(); i-- > 0;) {
    if (_stacks[i]._remainingDuration <= 0) _stacks.erase(_stacks.begin() + static_cast<std::ptrdiff_t>(i));
  }
  if (_stacks.empty()) Remove();
}

void SlowMovementEffect::OnRemoved() {
  if (EnemyControllerBase* owner = Owner().Get()) {
    if (EnemyStatModifier* stats = owner->StatModifier()) {
      // Stacks that ran out in UpdateCore are already erased, so these are the ones cut short.
      for (const SlowStack& stack : _stacks) stats->RemoveModifyStatData(stack._id);
    }
  }
  _stacks.clear();
}

// ---- Poison

void PoisonEffect::OnStacked(const std::shared_ptr<PoisonEffectData>&) {
  // The count starts at 1 for the first application and stops at maxStack; a further application
  // adds no stack.
  if (_stacks < Data()->maxStack) ++_stacks;
}

void PoisonEffect::OnTick() {
  if (!Alive()) return;
  EnemyControllerBase& owner = *Owner();
  const float max_hp = owner.StatModifier()->MaxHp().ToFloat();
  // With 1000 maximum health, 2 percent per stack and 3 stacks a tick deals 60. It follows maximum
  // health, not what is left, and is at least 1.
  const float damage =
      std::max(Data()->damagePctPerStack * 0.01f * max_hp * static_cast<float>(_stacks), 1.0f);
  owner.TakeDamage(StatusHit(BigNumber(damage), EEnemyStatus::Poisoned, HERO_ID), ElementType::None);
}

// ---- Delayed explosion

void ExplosionEffect::OnStart() {
  if (Alive()) {
    if (EnemyStatusApplier* status = Owner()->StatusApplier()) {
      status->AddStatus(EEnemyStatus::Exploded);
      // Remembers that this effect added the status, so OnRemoved does not withdraw one it never
      // set.
      marked_ = true;
    }
  }
}

void ExplosionEffect::UpdateCore(float dt) {
  if (!Alive()) {
    // An enemy that dies before the delay is over sets the explosion off early.
    Explode();
    return Remove();
  }
  DurationRemaining -= dt;
  if (DurationRemaining <= 0) {
    Explode();
    Remove();
  }
}

void ExplosionEffect::Explode() {
  if (_exploded) return;
  // Set before the checks below, so the single attempt is spent even when there is no attacker or
  // no area to spawn.
  _exploded = true;
  EnemyControllerBase* owner = Owner().Get();
  HeroBase* hero = owner ? owner->LastAttackerHero() : nullptr;
  if (!hero || !hero->basicStatModifier) return;
  const ExplosionEffectData& data = *Data();
  auto* area = PoolManager::Ins().Spawn<EffectExplosionDelivery>(EffectExplosionDelivery::kTemplate,
                                                                 owner->CenterPosition(), 0, 4, 24);
  if (!area) return;
  area->SetArea(data.areaSize);
  // The damage is worked out at the moment of the blast, so it uses the last attacker and that
  // hero's stats as they are then, not as they were when the effect was applied.
  HeroDamageInfo hit(hero->basicStatModifier->FinalDamage() * BigNumber(data.damageRatio / 100), false,
                     EAbilityKind::NormalAttack);
  hit.heroId = hero->id;
  area->Activate(hit);
}

void ExplosionEffect::OnRemoved() {
  EnemyControllerBase* owner = Owner().Get();
  if (marked_ && owner && !owner->IsDead()) {
    if (EnemyStatusApplier* status = owner->StatusApplier()) status->RemoveStatus(EEnemyStatus::Exploded);
  }
}

// ---- Knock-back

void KnockBackEffect::OnStart() {
  if (Alive()) {
    if (EnemyStatusApplier* status = Owner()->StatusApplier()) {
      status->ApplyKnockBack(Data()->knockBackDistance, Data()->duration);
    }
  }
  Remove();
}

// ---- Death pending

void DeathPendingEffect::UpdateCore(float dt) {
  EnemyControllerBase* owner = Owner().Get();
  // Tests only that the object exists, not Alive, because this countdown must go on for an enemy
  // that already counts as dead.
  if (!owner) return Remove();
  DurationRemaining -= dt;
  if (DurationRemaining > 0) return;
  // The effect is taken off before the kill; owner was fetched beforehand, so the call below does
  // not need the effect's own reference.
  Remove();
  owner->Kill();
}

}  // namespace emberwall
