// Tuning of the hero abilities' shared effects (stun, slow, explosion marks, knock-back, digging, healing
// reduction, foot lock) and of the effect stats of heroes. Declared for the ability layer; no file ships
// them.
#pragma once

#include "config/global_data_config.h"

namespace emberwall {

class HeroAbilityGlobalDataConfig final : public GlobalDataConfig {
 public:
  std::string_view SheetLoadName() const override { return "HeroAbilityGlobalDataConfig"; }

  float stunDuration = 0;  // seconds
  float slowDuration = 0;  // seconds
  float slowPercent = 0;
  float explosionMarkDuration = 0;
  int explosionMaxStack = 0;
  float explosionRange = 0;
  float explosionDamage = 0;
  float knockBackDuration = 0;
  float knockBackDistance = 0;
  float diggingCoinFound = 0;
  float healingReductionDuration = 0;
  float healingReductionPercent = 0;
  float footLockDuration = 0;

  DESCRIBE(HeroAbilityGlobalDataConfig, void, stunDuration, slowDuration, slowPercent, explosionMarkDuration,
           explosionMaxStack, explosionRange, explosionDamage, knockBackDuration, knockBackDistance,
           diggingCoinFound, healingReductionDuration, healingReductionPercent, footLockDuration)
};

class HeroEffectStatGlobalDataConfig final : public GlobalDataConfig {
 public:
  std::string_view SheetLoadName() const override { return "HeroEffectStatGlobalDataConfig"; }

  float toDamageTickInterval = 0;
  float toMaxHealthDamageLimitPct = 0;
  float fbDuration = 0;
  float fbRange = 0;
  int fbMaxStack = 0;

  DESCRIBE(HeroEffectStatGlobalDataConfig, void, toDamageTickInterval, toMaxHealthDamageLimitPct, fbDuration,
           fbRange, fbMaxStack)
};

// The kraken's ultimate grows with its level; the asset carries no fields.
struct KrakenUltimateLevelUpDataConfig {
  DESCRIBE(KrakenUltimateLevelUpDataConfig, void)
};

}  // namespace emberwall
