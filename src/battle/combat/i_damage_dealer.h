// IDamageDealer is the component on a delivery (a projectile, an area, a swing) that strikes. The delivery's
// owner fills it with the hit when the delivery is set up; the delivery asks it to strike each target it
// touches. DamageDealerEnemy hurts enemies and sits on hero deliveries; DamageDealerHero hurts the wall and
// sits on enemy deliveries.
#pragma once

#include <memory>
#include <string>

#include "engine/core/math.h"
#include "foundation/big_number.h"
#include "foundation/game_enums.h"

namespace ember {
class Node;
}

namespace emberwall {

class DamageInput;
class ITakeDamageAble;
enum class EAbilityKind : int;

class IDamageDealer {
 public:
  virtual ~IDamageDealer() = default;

  virtual void SetInfo(ember::Node& delivery) = 0;
  virtual void SetInfo(ember::Node& delivery, ElementType element_type) = 0;
  virtual void SetDamage(int dam) = 0;
  virtual void SetCritical(bool is_critical_damage) = 0;
  // The delivery keeps its input too; a later set-up replaces it.
  virtual void SetDamageInput(std::shared_ptr<DamageInput> input, EAbilityKind ability_kind) = 0;
  virtual void SetHeroDamageInfo(const std::string& id, BigNumber dmg, bool critical,
                                 EAbilityKind ability_kind) = 0;
  virtual void InflictDamage(ITakeDamageAble& take_damage_able) = 0;
  virtual void InflictDamage(ITakeDamageAble& take_damage_able, ember::Vec2 world_position) = 0;
  virtual void Reset() = 0;
};

}  // namespace emberwall
