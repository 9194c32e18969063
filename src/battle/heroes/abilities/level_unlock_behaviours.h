// What a hero's level or star grants when the hero is set up for a run: stat bonuses, a new ability, or an
// upgrade or replacement of an ability's record. The unlock table holds these by "$type"; each applies from
// its `level` (the star, in the star lists) on.
//
// Damage, attack-speed and move-speed values up to 1 in magnitude are fractions (0.15 is 15 %); the range
// value is always a percent; the critical and mana values are flat amounts.
#pragma once

#include <memory>
#include <string>

#include "config/level_unlock_behaviour.h"
#include "config/modify_stat_data.h"

namespace emberwall {

class HeroBase;

// What every hero behaviour of the table answers.
class IHeroUnlockBehaviour {
 public:
  virtual ~IHeroUnlockBehaviour() = default;
  virtual void ApplyTo(HeroBase& hero) const = 0;
};

// A fraction written as up to 1 in magnitude becomes percent points.
float NormalizePercentValue(float value);
bool IsUnlocked(const LevelUnlockBehaviour& behaviour, int heroLevel);
// The behaviour's effect on the hero, whatever its kind; a kind the hero layer does not know does nothing.
void ApplyUnlockBehaviour(const LevelUnlockBehaviour& behaviour, HeroBase& hero);

// One stat modifier of the hero's stats, added to the entry of its stat and manner.
class HeroStatUnlockBehaviour : public LevelUnlockBehaviour, public IHeroUnlockBehaviour {
 public:
  float value = 0;
  void ApplyTo(HeroBase& hero) const override;
  virtual EStatType Stat() const = 0;
  virtual EValueModifyType Manner() const = 0;
  virtual float Amount() const { return value; }
  DESCRIBE(HeroStatUnlockBehaviour, LevelUnlockBehaviour, value)
};

class ModifyAttackSpeedBehaviour final : public HeroStatUnlockBehaviour {
 public:
  EStatType Stat() const override { return EStatType::AttackSpeed; }
  EValueModifyType Manner() const override { return EValueModifyType::Percent; }
  float Amount() const override { return NormalizePercentValue(value); }
  DESCRIBE(ModifyAttackSpeedBehaviour, HeroStatUnlockBehaviour)
};
class ModifyAttackDamageBehaviour final : public HeroStatUnlockBehaviour {
 public:
  EStatType Stat() const override { return EStatType::Damage; }
  EValueModifyType Manner() const override { return EValueModifyType::Percent; }
  float Amount() const override { return NormalizePercentValue(value); }
  DESCRIBE(ModifyAttackDamageBehaviour, HeroStatUnlockBehaviour)
};
class ModifyAttackRangeBehaviour final : public HeroStatUnlockBehaviour {
 public:
  EStatType Stat() const override { return EStatType::AttackRange; }
  EValueModifyType Manner() const override { return EValueModifyType::Percent; }
  DESCRIBE(ModifyAttackRangeBehaviour, HeroStatUnlockBehaviour)
};
class ModifyCriticalChanceBehaviour final : public HeroStatUnlockBehaviour {
 public:
  EStatType Stat() const override { return EStatType::CriticalChance; }
  EValueModifyType Manner() const override { return EValueModifyType::Flat; }
  DESCRIBE(ModifyCriticalChanceBehaviour, HeroStatUnlockBehaviour)
};
class ModifyCriticalDamageMultiplierBehaviour final : public HeroStatUnlockBehaviour {
 public:
  EStatType Stat() const override { return EStatType::CriticalDamageMul; }
  EValueModifyType Manner() const override { return EValueModifyType::Flat; }
  DESCRIBE(ModifyCriticalDamageMultiplierBehaviour, HeroStatUnlockBehaviour)
};
class ModifyMoveSpeedBehaviour final : public HeroStatUnlockBehaviour {
 public:
  EStatType Stat() const override { return EStatType::MoveSpeed; }
  EValueModifyType Manner() const override { return EValueModifyType::Percent; }
  float Amount() const override { return NormalizePercentValue(value); }
  DESCRIBE(ModifyMoveSpeedBehaviour, HeroStatUnlockBehaviour)
};
class ModifyMpRegenBehaviour final : public HeroStatUnlockBehaviour {
 public:
  EStatType Stat() const override { return EStatType::MpRegen; }
  EValueModifyType Manner() const override { return EValueModifyType::Flat; }
  DESCRIBE(ModifyMpRegenBehaviour, HeroStatUnlockBehaviour)
};

// Grants a copy of the ability template "Hero/Ability/" + abilityName, in front of the hero's abilities, set
// up and then given `abilityData`.
class UnlockAbilityHeroBehaviour final : public UnlockAbilityBehaviour, public IHeroUnlockBehaviour {
 public:
  std::shared_ptr<AbilityData> abilityData;
  void ApplyTo(HeroBase& hero) const override;
  DESCRIBE(UnlockAbilityHeroBehaviour, UnlockAbilityBehaviour, abilityData)
};

}  // namespace emberwall
