// The thorn wasp's cover: once the wall is within reach it slips into the thorns (heroes' shots may miss it,
// MissAttackPercent in percent), and every PerHit (1) normal attacks it switches between hidden and shown.
// Leaving the reach, or a new life, shows it again.
#pragma once

#include "battle/enemies/abilities/ability_helpers.h"
#include "battle/enemies/enemy_active_ability_base.h"
#include "engine/core/event.h"

namespace emberwall {

EMBER_ENUM(BushState, Reveal = 0, Hide = 1)

class HideOnBushAbility : public EnemyActiveAbilityBase {
 public:
  void Setup(EnemyControllerBase* enemy) override;
  bool CanActivate() override { return false; }
  void OnUpdate() override;
  void Bind();
  void Unbind();
  void EnterHide();
  void ExitHide();
  void SetHide();
  void SetReveal();
  void OnPerNormalAttack();

  // max(1, PerHit rounded).
  int HIT_TO_SWITCH() const;
  float missProjectileChance() const;
  BushState State() const { return _state; }
  bool IsHidden() const { return _isHidden; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

  BushState _state = BushState::Reveal;
  int _hitCount = 0;
  bool _enteredRange = false;
  bool _isHidden = false;
  PerAttackHook _perAttack;

  DESCRIBE(HideOnBushAbility, EnemyActiveAbilityBase)
};

}  // namespace emberwall
