/*
 * Gives golems their own plain hit, die state and death sequence. A plain hit signals onPerHp,
 * lets the stat component apply the damage and passes the result to ConcludeHit. Dead goes on only
 * when TryProcessDeath accepts the death, and leaves the return to the pool to a cancellable task.
 */
#include "battle/enemies/golem.h"

#include "battle/combat/hero_damage_info.h"
#include "battle/enemies/enemy_animation_controller.h"
#include "battle/enemies/enemy_stat_modifier.h"
#include "battle/enemies/enemy_states.h"
#include "battle/enemies/major_enemy_stat_modifier.h"
#include "battle/enemies/move_component.h"
#include "presentation/pools/pool_manager.h"

namespace emberwall {

Golem::Golem() : _golemDieState(std::make_unique<GolemDieState>()) {}

Golem::~Golem() = default;

void Golem::TakeDamage(HeroDamageInfo damageInfo) {
  onPerHp.Invoke();
  if (isDeathProcessed) return;
  EnemyStatModifier& stats = *StatModifier();
  // The artifact bonus is a fraction: 0.2 turns a hit of 100 into 120 before ApplyDamage receives
  // it.
  const BigNumber damage = stats.ApplyDamage(damageInfo.damage * BigNumber(1 + dmgTakenIncreaseByArtifact));
  // Checked again because applying the damage may already have processed the death.
  if (isDeathProcessed) return;
  ConcludeHit(damageInfo, damage, ElementType::None, false);
}

void Golem::TakeDamage(HeroDamageInfo damageInfo, ElementType element) {
  EnemyControllerBase::TakeDamage(std::move(damageInfo), element);
}

void Golem::ChangeDieState() { ChangeState(_golemDieState.get()); }

void Golem::Dead() {
  if (!isDead || !TryProcessDeath()) return;
  onDead.Invoke();
  if (EnemyAnimationController* anim = AnimationController()) anim->PlayAnimDie();
  if (auto* stats = dynamic_cast<MajorEnemyStatModifier*>(StatModifier())) stats->EnableHpBar(false);
  // An earlier pending return is cancelled before its source is replaced; the new token lets this
  // one be cancelled in turn.
  if (ctsDieDelay) ctsDieDelay->Cancel();
  ctsDieDelay = std::make_unique<ember::CancellationSource>();
  if (MoveComponent* move = MoveComp()) move->SetMoving(false);
  ReturnToPoolAsync(ctsDieDelay->Token()).WithCancellation(ctsDieDelay->Token());
  EventDispatcher::Instance().PostEvent(EventID::GolemChallengeCompleted);
  EventDispatcher::Instance().PostEvent(EventID::EnemySlain, static_cast<EnemyControllerBase*>(this));
}

void Golem::ReturnToPool() { PoolManager::Ins().Release<Golem>(this); }

}  // namespace emberwall
