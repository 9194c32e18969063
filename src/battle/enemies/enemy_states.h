// The seven states an enemy lives in from frame to frame, one object each, shared by every enemy: they
// hold no data. Every frame the current state's OnExecute decides between walking
// down the lane, standing, attacking through the ability caster and being disabled by a status; no state
// does anything on exit.
//
// The lane rule: an enemy walks until its final attack range reaches the wall's y, then stands and attacks
// whenever an ability can start; it walks again only if the range test fails later.
#pragma once

#include "battle/combat/generic_state_machine.h"

namespace emberwall {

class EnemyControllerBase;

using EnemyState = IGenericState<EnemyControllerBase>;

// Stands still (disable-all, tutorials); leaves only when told.
class EnemyStaticState final : public EnemyState {
 public:
  void OnEnter(EnemyControllerBase& enemy) override;
  void OnExecute(EnemyControllerBase& enemy) override {}
  void OnExit(EnemyControllerBase& enemy) override {}
};

class EnemyIdleState final : public EnemyState {
 public:
  void OnEnter(EnemyControllerBase& enemy) override;
  void OnExecute(EnemyControllerBase& enemy) override;
  void OnExit(EnemyControllerBase& enemy) override {}
};

class EnemyMoveState final : public EnemyState {
 public:
  void OnEnter(EnemyControllerBase& enemy) override;
  void OnExecute(EnemyControllerBase& enemy) override;
  void OnExit(EnemyControllerBase& enemy) override {}
};

// Entering starts the caster's current ability again, so every ability hears OnStartAbility twice.
class EnemyAttackState final : public EnemyState {
 public:
  void OnEnter(EnemyControllerBase& enemy) override;
  void OnExecute(EnemyControllerBase& enemy) override;
  void OnExit(EnemyControllerBase& enemy) override {}
};

// Runs the enemy's death handler on entry; never leaves by itself.
class EnemyDieState : public EnemyState {
 public:
  void OnEnter(EnemyControllerBase& enemy) override;
  void OnExecute(EnemyControllerBase& enemy) override {}
  void OnExit(EnemyControllerBase& enemy) override {}
};

// The golem's die state: the same entry, a class of its own so that a golem can tell it apart.
class GolemDieState final : public EnemyDieState {};

// Stunned, frozen, knocked back or dying: stops, plays "stun", drops the ability being cast.
class EnemyDisableState final : public EnemyState {
 public:
  void OnEnter(EnemyControllerBase& enemy) override;
  void OnExecute(EnemyControllerBase& enemy) override;
  void OnExit(EnemyControllerBase& enemy) override {}
};

// The level is lost: stands idle for good.
class EnemyEndGameState final : public EnemyState {
 public:
  void OnEnter(EnemyControllerBase& enemy) override;
  void OnExecute(EnemyControllerBase& enemy) override {}
  void OnExit(EnemyControllerBase& enemy) override {}
};

}  // namespace emberwall
