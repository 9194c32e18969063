/*
 * Enemy abilities that hit the wall or restore hit points, with the rest of their work done in
 * coroutines that wait on game time. Each coroutine is handed the LifeCount seen at its start and
 * compares it again after a wait, because the enemy may have been respawned meanwhile. The
 * self-mending ability shares a running flag between its set-up and its routine, while the death
 * heal starts one independent task per living ally.
 */
#include "battle/enemies/enemy_explode_and_heal_abilities.h"

#include <algorithm>
#include <cmath>

#include "battle/enemies/enemy_animation_controller.h"
#include "battle/enemies/enemy_controller_base.h"
#include "battle/enemies/enemy_stat_modifier.h"
#include "battle/waves/mob_manager.h"
#include "engine/async/waits.h"

namespace emberwall {

namespace {

// The enemy still lives the life it had when a wait began.
bool SameLife(const ember::Ref<EnemyControllerBase>& enemy, std::uint32_t life) {
  // The Ref alone is not enough, as it stays true for a respawned copy: a wait begun in life 4
  // must fail here once the count reads 5.
  return enemy && enemy->LifeCount() == life;
}

}  // namespace

// ---- Self-destruct

void EnemyExplodeAbility::OnActivate() {
  if (!owner) return;
  const float damage = std::ceil(owner->StatModifier() ? owner->StatModifier()->Dmg() : 0);
  HitWallDirect(*owner, damage);
  EnemyAnimationController* anim = owner->AnimationController();
  DelayKillAsync(anim ? anim->GetClipLength("spawn") : 0, owner->LifeCount());
}

ember::Task<> EnemyExplodeAbility::DelayKillAsync(float delaySeconds, std::uint32_t life) {
  ember::Ref<EnemyControllerBase> target(owner);
  if (delaySeconds > 0) co_await ember::Delay(delaySeconds);
  // Another hit may have killed the enemy during the wait, so a death already processed is not run
  // a second time.
  if (SameLife(target, life) && !target->IsDeathProcessed()) target->Kill();
}

// ---- Mending itself

void EnemyRecoveryHpAbility::Setup(EnemyControllerBase* enemy) {
  // A routine cut off by a respawn returns without clearing this flag, so it has to be cleared
  // here or IsBusy would stay true in the new life.
  _running = false;
  EnemyHpThresholdAbility::Setup(enemy);
}

void EnemyRecoveryHpAbility::OnThreshold() {
  _running = true;
  // The mender raises its staff over the walk or the attack it is in (a figure without "heal" shows the
  // heal effect alone).
  if (EnemyAnimationController* anim = owner->AnimationController()) anim->PlayAnimation("heal", false, 1, 1);
  HealRoutine(owner->LifeCount());
}

ember::Task<> EnemyRecoveryHpAbility::HealRoutine(std::uint32_t life) {
  ember::Ref<EnemyControllerBase> self(owner);
  if (!self) {
    _running = false;
    co_return;
  }
  co_await ember::NextFrame();
  // A heal of an earlier life leaves the new one armed: its set-up has already reset the flags.
  if (!SameLife(self, life)) co_return;
  if (!self->IsDead()) {
    // HealTime 3 gives ticks at 0, 1 and 2 seconds and finishes at 3, as the last tick is also
    // followed by a wait; 2.5 rounds to the even 2, and 0 still gives one tick.
    const int ticks = std::max(1, static_cast<int>(RoundHalfEven(GetStat(AbilityParam::HealTime, 0))));
    const BigNumber share(static_cast<double>(GetStat(AbilityParam::RecoveryHpMax, 0)) / 100);
    for (int i = 0; i < ticks && SameLife(self, life) && !self->IsDead(); ++i) {
      HealCapped(*self, self->GetMaxHp() * share);
      OnRecoveryHp();
      PlayHealFx(self->WorldPosition(), self->Size());
      co_await ember::Delay(1);
    }
    if (!SameLife(self, life)) co_return;
  }
  Finish();
  _running = false;
}

// ---- Mending its allies as it dies

void EnemyRecoveryHpOnDeadAbility::OnDead() {
  MobManager* mobs = MobManager::Find();
  if (!owner || !mobs) return;
  const std::vector<EnemyControllerBase*> allies = mobs->GetAllEnemiesAlive();
  if (allies.empty()) return;
  const double percent = static_cast<double>(GetStat(AbilityParam::RecoveryHpMax, 0)) / 100;
  // HealTime 3 with an interval of 0.5 gives 6 ticks; the lower bound on the interval keeps an
  // interval of 0 from dividing by zero.
  const double ticks_exact = GetStat(AbilityParam::HealTime, 0) / std::max(tickInterval, 0.0001f);
  const int ticks = std::max(1, static_cast<int>(RoundHalfEven(ticks_exact)));
  for (EnemyControllerBase* ally : allies) {
    // All values are passed by copy to a static task, so the heal never reads this ability or its
    // golem again.
    HealAllyOverTimeAsync(ember::Ref<EnemyControllerBase>(ally), ally->LifeCount(), percent, ticks,
                          tickInterval, owner->Size());
  }
}

ember::Task<> EnemyRecoveryHpOnDeadAbility::HealAllyOverTimeAsync(ember::Ref<EnemyControllerBase> ally,
                                                                  std::uint32_t life, double percentPerTick,
                                                                  int ticks, float interval, float fxSize) {
  if (!SameLife(ally, life)) co_return;
  PlayHealFx(ally->WorldPosition(), fxSize);
  for (int i = 0; i < ticks && SameLife(ally, life) && !ally->IsDead(); ++i) {
    // Despite its name percentPerTick is a fraction: RecoveryHpMax 5 arrives as 0.05, so an ally
    // with a maximum of 200 is given 10 per tick.
    HealCapped(*ally, ally->GetMaxHp() * BigNumber(percentPerTick));
    co_await ember::Delay(interval);
  }
}

}  // namespace emberwall
