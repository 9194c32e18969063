// DamageDealerHero sits on enemy deliveries and hurts the player's side, the wall. A strike passes the
// damage calculator, then the pre-wall-damage event, with which the run's rules may change the damage, and
// reaches the wall as a DamageInfo of at least 1. Without an input (before set-up, or after Reset) a strike
// does nothing.
#pragma once

#include <memory>

#include "battle/combat/damage_method.h"
#include "battle/combat/hero_damage_info.h"
#include "battle/combat/i_damage_dealer.h"
#include "presentation/cached_behaviour.h"
#include "presentation/ui_custom_text.h"

namespace emberwall {

class DamageDealerHero : public CachedBehaviour, public IDamageDealer {
 public:
  DamageMethod damageMethod = DamageMethod::None;
  std::shared_ptr<DamageInput> damageInput;
  HeroDamageInfo damageInfo;
  ElementType elementType = ElementType::None;
  EAbilityKind abilityKind{};

  void SetInfo(ember::Node& delivery) final {}
  void SetInfo(ember::Node& delivery, ElementType element_type) final { elementType = element_type; }
  // Enemy deliveries that call these hurt the wall by their own means.
  void SetDamage(int dam) final {}
  void SetCritical(bool is_critical_damage) final {}
  void SetDamageInput(std::shared_ptr<DamageInput> input, EAbilityKind ability_kind) final;
  void SetHeroDamageInfo(const std::string& id, BigNumber dmg, bool critical,
                         EAbilityKind ability_kind) final;
  void InflictDamage(ITakeDamageAble& take_damage_able) final;
  void InflictDamage(ITakeDamageAble& take_damage_able, ember::Vec2 world_position) final {
    InflictDamage(take_damage_able);
  }
  void Reset() final { damageInput.reset(); }

  DESCRIBE(DamageDealerHero, CachedBehaviour, damageMethod)
};

class DamageDealerHeroOneTime : public DamageDealerHero {
  DESCRIBE(DamageDealerHeroOneTime, DamageDealerHero)
};

}  // namespace emberwall
