// ITakeDamageAble is what every living target answers: heroes, enemies and the wall. A target takes a hit in
// the form its attacker builds (a hero's HeroDamageInfo with its element, an enemy's DamageInfo on the wall)
// and reports its hit points. Each hit hands the target its own copy of the record, so a target that starts
// another hit from inside (a death that spawns, a refill) cannot change the one it is taking.
#pragma once

#include "foundation/big_number.h"
#include "foundation/game_enums.h"

namespace ember {
class Node;
}

namespace emberwall {

class DamageInput;
struct DamageInfo;
class HeroDamageInfo;

class ITakeDamageAble {
 public:
  virtual ~ITakeDamageAble() = default;

  virtual void TakeDamage(const DamageInput& damage_input) = 0;
  virtual void TakeDamage(BigNumber dmg, bool is_critical) = 0;
  virtual void TakeDamage(DamageInfo info) = 0;
  virtual void TakeDamage(HeroDamageInfo damage_info) = 0;
  virtual void TakeDamage(DamageInfo info, ElementType element_type) = 0;
  virtual void TakeDamage(HeroDamageInfo damage_info, ElementType element_type) = 0;
  virtual void Dead() = 0;
  virtual ember::Node& GetGameObject() = 0;
  virtual BigNumber GetCurrentHpPercent() const = 0;
  virtual BigNumber GetMaxHp() const = 0;
  virtual BigNumber GetCurrentHp() const = 0;
};

}  // namespace emberwall
