// DamageDealerEnemy sits on hero deliveries and hurts enemies. The base class only keeps the hit;
// DamageDealerEnemyOneTime, which every hero delivery template carries, strikes: it sets the input's target,
// asks the damage calculator, refills its HeroDamageInfo with the delivery's hero id and the result, hands
// the enemy its copy with the element, and plays the impact effect.
#pragma once

#include <memory>

#include "battle/combat/hero_damage_info.h"
#include "battle/combat/i_damage_dealer.h"
#include "presentation/cached_behaviour.h"
#include "presentation/ui_custom_text.h"

namespace emberwall {

class DamageDealerEnemy : public CachedBehaviour, public IDamageDealer {
 public:
  ember::Ref<ember::Node> tfDelivery;
  ember::Ref<ember::Node> fxImpactPrefab;  // may be absent
  std::shared_ptr<DamageInput> damageInput;
  EAbilityKind abilityKind{};
  HeroDamageInfo damageInfo;
  ElementType elementType = ElementType::None;
  int damage = 0;  // kept for the deliveries; no rule reads it
  bool isCritical = false;

  void SetInfo(ember::Node& delivery) override { tfDelivery = delivery; }
  void SetInfo(ember::Node& delivery, ElementType element_type) override {
    tfDelivery = delivery;
    elementType = element_type;
  }
  void SetDamage(int dam) final { damage = dam; }
  void SetCritical(bool is_critical_damage) final { isCritical = is_critical_damage; }
  void SetDamageInput(std::shared_ptr<DamageInput> input, EAbilityKind ability_kind) override;
  void SetHeroDamageInfo(const std::string& id, BigNumber dmg, bool critical,
                         EAbilityKind ability_kind) override;
  void InflictDamage(ITakeDamageAble& take_damage_able) override {}
  void InflictDamage(ITakeDamageAble& take_damage_able, ember::Vec2 world_position) override {}
  virtual void InflictDamage(ITakeDamageAble& take_damage_able, ember::Vec2 world_position,
                             float rotation_degrees) {}
  void Reset() final { isCritical = false; }

 protected:
  void OnDisable() override { isCritical = false; }

  DESCRIBE(DamageDealerEnemy, CachedBehaviour, tfDelivery, fxImpactPrefab)
};

class DamageDealerEnemyOneTime : public DamageDealerEnemy {
 public:
  using DamageDealerEnemy::InflictDamage;
  void InflictDamage(ITakeDamageAble& take_damage_able) override;

  DESCRIBE(DamageDealerEnemyOneTime, DamageDealerEnemy)
};

}  // namespace emberwall
