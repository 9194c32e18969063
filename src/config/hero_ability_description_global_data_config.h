// The description of every hero ability: its name, kind, icon and a text whose numbered placeholders are
// filled with the ability's own values at the hero's level. The values are read by member name from the
// level grants that apply up to that level (and the status effects their ability data carries), using the
// token table below, and are written in the critical-damage colour.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "config/global_data_config.h"
#include "config/level_unlock_behaviour.h"
#include "engine/data/enum.h"

namespace emberwall {

EMBER_ENUM(EAbilityType, None = 0, NormalAttack = 1, Skill = 2, Ultimate = 3)

EMBER_ENUM(EAbilityStatToken, ActiveChance = 0, ChanceActive = 1, Duration = 2, SlowPercentage = 3,
           MaxHealthDamage = 4, DamagePercent = 5, Damage = 6, KnockBackDistance = 7, Cooldown = 8,
           ReductionPercentage = 9, CoinFound = 10, TimeStun = 11, IsEffectActive = 12, NumberOfBlades = 13,
           BounceCount = 14, HealthPercent = 15, NumberBullets = 16, PercentHealthRecovery = 17,
           LifeTime = 18, SlowAttackPercentage = 19, SlowMovePercentage = 20, NumberOfTentacles = 21,
           Interval = 22, DamagePercentDb = 23, ActiveChanceDb = 24, ComboChance = 25, DamageMultiply = 26,
           FistCount = 27, DamagePercentExplode = 28, Area = 29, ExecuteThresholdPercent = 30,
           NumberOfJump = 31, MinNumberOfTargets = 32, RetentionTime = 33, AtkSpeedPercentage = 34,
           SkillCdPercent = 35, MpPerHit = 36, HitCount = 37, BounceCountMin = 38, BounceCountMax = 39,
           ArmorReductionPerTick = 40, MinResource = 41, MaxResource = 42, MinValue = 43, MaxValue = 44,
           DamagePercentIncrease = 45, HpRestore = 46, AtkPercentage = 47, AtsPercentage = 48,
           CritDmgPercentage = 49, CritChancePercentage = 50, MpRestore = 51, BurningDpsPercent = 52,
           FreezeDuration = 53, FirstHitMul = 54, SecondHitMul = 55, DistanceKnocback = 56)

class HeroAbilityDescriptionBehaviour : public ember::Record {
 public:
  // The localised ability name ("HeroAbilityName") and kind ("AbilityType").
  std::string GetAbilityName() const;
  std::string GetAbilityTypeString() const;
  // The lowest level among the unlocks of this ability; -1 when none unlocks it.
  int GetUnlockLevelForAbility(const LevelUnlockBehaviourList& unlock_ability_behaviours) const;
  // The finished text at `hero_level`, from the hero's level grants.
  virtual std::string GetDescription(int hero_level,
                                     const LevelUnlockBehaviourList& unlock_ability_behaviours) const = 0;

  // Wraps each "{i}" of the template in the critical-damage colour, then fills every "{i}" (and "{i:Fn}")
  // with args[i].
  static std::string FormatWithColoredPlaceholders(std::string_view text, const std::vector<float>& args);

  std::string abilityName;
  EAbilityType abilityType = EAbilityType::None;
  std::string iconSkill;
  std::string description;
  std::string descriptionKey;

  DESCRIBE(HeroAbilityDescriptionBehaviour, void, abilityName, abilityType, iconSkill, description,
           descriptionKey)
};

class HeroAbilityGenericDescriptionBehaviour final : public HeroAbilityDescriptionBehaviour {
 public:
  // The candidate member names of each token, in the order they are tried; the order of the list is the
  // order in which tokens are read.
  static const std::vector<std::pair<EAbilityStatToken, std::vector<std::string_view>>>& Aliases();

  std::string GetDescription(int hero_level,
                             const LevelUnlockBehaviourList& unlock_ability_behaviours) const override;
  // Steps 1 to 6: the value of each token at the level, percents of at most 1 shown times 100.
  std::vector<float> CollectArguments(int hero_level,
                                      const LevelUnlockBehaviourList& unlock_ability_behaviours) const;

  std::vector<EAbilityStatToken> tokens;

  DESCRIBE(HeroAbilityGenericDescriptionBehaviour, HeroAbilityDescriptionBehaviour, tokens)
};

struct HeroAbilityDescriptionDataConfig {
  std::string id;  // hero id
  std::vector<std::shared_ptr<HeroAbilityDescriptionBehaviour>> abilityDescriptionBehaviours;
  DESCRIBE(HeroAbilityDescriptionDataConfig, void, id, abilityDescriptionBehaviours)
};

class HeroAbilityDescriptionGlobalDataConfig final : public GlobalDataConfig {
 public:
  std::string_view SheetLoadName() const override { return "HeroAbilityDescriptionGlobalDataConfig"; }
  const HeroAbilityDescriptionDataConfig* GetHeroAbilityDescriptionDataConfig(const std::string& id) const;

  std::vector<HeroAbilityDescriptionDataConfig> abilityDescriptionDataConfigs;
  std::vector<HeroAbilityDescriptionDataConfig> save;

  DESCRIBE(HeroAbilityDescriptionGlobalDataConfig, void, abilityDescriptionDataConfigs, save)
};

}  // namespace emberwall
