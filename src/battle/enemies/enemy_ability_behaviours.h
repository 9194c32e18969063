// The rows of the ability-unlock table: what each enemy unlocks when its caster is set up. An unlock
// behaviour acquires an ability (reusing the instance the enemy already has) and sets its parameter and
// area bases; an add-modifier behaviour adds modifiers to an ability the enemy has, so it must come after
// the unlock it changes. Abilities are acquired at the front of the list, so the one listed last is tried
// first. Descriptions for the raid-boss screen come from "EnemyAbilityDescription", keyed by abilityName.
#pragma once

#include <string>
#include <vector>

#include "battle/abilities/ability_enums.h"
#include "battle/combat/stat_modifier.h"
#include "config/enemy_ability_unlock_global_data_config.h"

namespace emberwall {

class EnemyActiveAbilityBase;
class EnemyControllerBase;

struct AbilityParamValue {
  AbilityParam type = AbilityParam::CastTime;
  float value = 0;
  DESCRIBE(AbilityParamValue, void, type, value)
};
struct AbilityParamModifier {
  AbilityParam type = AbilityParam::CastTime;
  StatModKind kind = StatModKind::Flat;
  float value = 0;
  DESCRIBE(AbilityParamModifier, void, type, kind, value)
};
struct ShapeParamValue {
  ShapeParam type = ShapeParam::Radius;
  float value = 0;
  DESCRIBE(ShapeParamValue, void, type, value)
};
struct ShapeParamModifier {
  ShapeParam type = ShapeParam::Radius;
  StatModKind kind = StatModKind::Flat;
  float value = 0;
  DESCRIBE(ShapeParamModifier, void, type, kind, value)
};

class EnemyAbilityBehaviour : public EnemyBehaviour {
 public:
  std::string abilityName;  // an abilityID

  virtual void ApplyTo(EnemyControllerBase* enemy) = 0;
  virtual std::string GetDescription() const = 0;

 protected:
  // The listed ability of that id, when it is an enemy ability.
  EnemyActiveAbilityBase* FindAbility(EnemyControllerBase& enemy) const;

  DESCRIBE(EnemyAbilityBehaviour, EnemyBehaviour, abilityName)
};

class EnemyAbilityUnlockBehaviour : public EnemyAbilityBehaviour {
 public:
  std::vector<AbilityParamValue> abilityStatBlockBases;
  ShapeKind abilityArea = ShapeKind::None;
  std::vector<ShapeParamValue> shapeStatBlockBases;

  void ApplyTo(EnemyControllerBase* enemy) override { ApplyTo(enemy, false, "init"); }
  void ApplyTo(EnemyControllerBase* enemy, bool stackIfExists, const std::string& sourceId);
  // The bases as Flat modifiers under sourceId.
  void ApplyStackToExisting(EnemyActiveAbilityBase& ability, const std::string& sourceId) const;
  std::string GetDescription() const override;

  // Authoring presets.
  void SetShape(ShapeKind kind, const std::vector<ShapeParamValue>& pairs);
  void SetShapeParam(ShapeParam param, float value);
  void EnsureKeysFor(ShapeKind kind);
  static float DefaultShapeValueFor(ShapeParam param);
  void SetCircle() { SetShape(ShapeKind::Circle, {{ShapeParam::Radius, 0.3f}}); }
  void SetRect() { SetShape(ShapeKind::Rect, {{ShapeParam::Width, 0.4f}, {ShapeParam::Height, 0.25f}}); }
  void SetEllipse() {
    SetShape(ShapeKind::Ellipse, {{ShapeParam::Width, 0.35f}, {ShapeParam::Height, 0.25f}});
  }
  void SetCone() { SetShape(ShapeKind::Cone, {{ShapeParam::Radius, 0.5f}, {ShapeParam::AngleDeg, 60}}); }
  void AddStatBlock() { abilityStatBlockBases.push_back({AbilityParam::CastTime, 0}); }
  void InitCommon();
  void InitProjectile();

  DESCRIBE(EnemyAbilityUnlockBehaviour, EnemyAbilityBehaviour, abilityStatBlockBases, abilityArea,
           shapeStatBlockBases)
};

class EnemyAbilityAddModifierBehaviour : public EnemyAbilityBehaviour {
 public:
  std::vector<AbilityParamModifier> abilityStatBlockModifiers;
  std::vector<ShapeParamModifier> shapeStatBlockModifiers;

  void ApplyTo(EnemyControllerBase* enemy) override { ApplyTo(enemy, "init"); }
  void ApplyTo(EnemyControllerBase* enemy, const std::string& sourceId);
  std::string GetDescription() const override;
  void AddStatBlock() { abilityStatBlockModifiers.push_back({AbilityParam::CastTime, StatModKind::Flat, 0}); }

  DESCRIBE(EnemyAbilityAddModifierBehaviour, EnemyAbilityBehaviour, abilityStatBlockModifiers,
           shapeStatBlockModifiers)
};

}  // namespace emberwall
