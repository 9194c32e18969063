// Normal attacks and attack-counting passives whose hits on the wall are their own. The goblin brute's
// blows leave the wall burning (a damage-over-time every few attacks); the thorn wasp stings the wall and
// darts aside the first time it is hurt; the bomber and the ember wisp blow themselves up on the wall.
#pragma once

#include "battle/enemies/abilities/ability_helpers.h"
#include "battle/enemies/abilities/ability_life_tasks.h"
#include "battle/enemies/enemy_normal_attack_ability.h"
#include "engine/anim/tween.h"
#include "engine/async/task.h"
#include "engine/core/event.h"

namespace emberwall {

// Every PerHit (1) normal attacks, DotDmgPercent (100) of the final damage every TickInterval (1) seconds
// for DotDuration (0) seconds; a new burn replaces the running one.
class WarriorAttackAbility : public EnemyActiveAbilityBase {
 public:
  int SKILL_LAYER = 1;

  void Setup(EnemyControllerBase* enemy) override;
  bool CanActivate() override { return false; }
  void Bind();
  void Unbind();
  void OnPerNormalAttack();
  void StartDot();
  void StopDot();
  void DealDotTick();
  bool IsBurning() const { return static_cast<bool>(_dotCts); }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  ember::Task<> RunDot(float duration, float interval);

  int _countAttackHit = 0;
  std::unique_ptr<ember::CancellationSource> _dotCts;
  PerAttackHook _perAttack;

  DESCRIBE(WarriorAttackAbility, EnemyActiveAbilityBase, SKILL_LAYER)
};

// A sting straight into the wall (DamagePercent (100), skipping the run rules); the first hit points lost
// in a life make the enemy dart 2 units aside and 2 units down its lane in 0.2 s.
class AssassinAttackAbility : public EnemyNormalAttackAbility {
 public:
  bool isAttackFirst = true;
  ember::Ease dashCurve = ember::Ease::InOutSine;

  void Setup(EnemyControllerBase* enemy) override;
  void OnActivate() override;
  void ClearAbility() override;
  void BindFirstHit();
  void Owner_OnStartAttack();
  bool LastDashWentLeft() const { return _isLeft; }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void UnbindFirstHit();

  bool _isLeft = false;
  ember::Tween _dashTw;
  ember::ListenerId _firstHit;
  ember::Ref<EnemyControllerBase> _boundOwner;

  DESCRIBE(AssassinAttackAbility, EnemyNormalAttackAbility, isAttackFirst)
};

// The wall hit of DamagePercent (100) of the final damage, then the attacker dies: unless a run rule
// cancels the attack.
class BomberAttackAbility : public EnemyNormalAttackAbility {
 public:
  void OnActivate() override;
  DESCRIBE(BomberAttackAbility, EnemyNormalAttackAbility)
};

class W16AttackAbility : public EnemyNormalAttackAbility {
 public:
  void OnActivate() override;
  DESCRIBE(W16AttackAbility, EnemyNormalAttackAbility)
};

// The shieldbearer's blow from behind its shield: a melee hit on the wall, weakened by its passive while it
// braces there. A blow that did no harm would leave a braced bearer out of the heroes' reach standing at the
// wall for ever, a fight that can be neither won nor lost.
class W17AttackAbility : public EnemyMeleeAttackAbility {
 public:
  DESCRIBE(W17AttackAbility, EnemyMeleeAttackAbility)
};

}  // namespace emberwall
