// HeroDamageInfo is a hit on an enemy as the enemy's damage rule and the damage texts read it: who dealt it
// (a hero id, or a tag such as "POISON_DOT" for a status tick), the damage, whether it was critical, the kind
// of ability and, for status damage, the status that dealt it (which colours the number).
#pragma once

#include <optional>
#include <string>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/property.h"
#include "foundation/big_number.h"

namespace emberwall {

class HeroBase;
enum class EAbilityKind : int;
enum class EEnemyStatus : int;
enum class EnemyType : int;
enum class EElementRelation : int;
enum class ElementType : int;

class HeroDamageInfo {
 public:
  HeroDamageInfo();
  HeroDamageInfo(BigNumber dmg, bool critical, EAbilityKind kind);

  // Refills the record for the next hit: a new observable of the damage, and no chain jump; `hero` and
  // `statusSource` keep their values.
  void SetDamageInfo(const std::string& id, BigNumber dam, bool critical, EAbilityKind kind);

  // The number on the floating-text screen; a critical record always shows the critical text, and the element
  // never colours it.
  void ShowTextDamage(ember::Vec2 position, const BigNumber& dam) const;
  void ShowTextDamage(ember::Vec2 position, const BigNumber& dam, EnemyType type) const;
  void ShowTextDamage(ember::Vec2 position, const BigNumber& dam, EElementRelation relation) const;
  void ShowTextDamage(ember::Vec2 position, const BigNumber& dam, EElementRelation relation,
                      EnemyType type) const;
  void ShowTextDamage(ember::Vec2 position, const BigNumber& dam, ElementType element) const;
  void ShowTextDamage(ember::Vec2 position, const BigNumber& dam, ElementType element, EnemyType type) const;

  std::string heroId;  // empty when no hero id was given
  ember::Ref<HeroBase> hero;
  BigNumber damage;
  ember::Property<BigNumber> dmg;  // the same damage, observable; new for each refill
  bool isCritical = false;
  EAbilityKind abilityKind{};
  bool isLightningChain = false;
  int chainIndex = 0;
  std::optional<EEnemyStatus> statusSource;  // empty for ordinary hits
};

}  // namespace emberwall
