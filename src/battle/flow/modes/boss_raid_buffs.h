// The week's raid buffs: each buff row of the week becomes a small effect that hands the run's hero buff
// manager one permanent Percent buff of its kind with the row's value, for the heroes of the week's buffed
// element, on the board now and placed later. A negative value weakens them the same way.
#pragma once

#include <memory>
#include <string>

#include "config/sub_chapter_wave_data_config.h"

namespace emberwall {

struct BossRaidBuffDataConfig;

class BossRaidBuffEffectBase {
 public:
  virtual ~BossRaidBuffEffectBase() = default;
  // Keeps the row and its id.
  virtual void Setup(const BossRaidBuffDataConfig& config);
  virtual void Active() {}

  // The row's parameters when they are a T; null without a row or of another kind.
  template <typename T>
  const T* GetParams() const;

  std::string id;
  EBossRaidBuffEffectType buffEffectType = EBossRaidBuffEffectType::None;
  const BossRaidBuffDataConfig* dataConfig = nullptr;

 protected:
  // The row's float value as this effect's kind of hero buff, for the buffed element's heroes.
  void AddElementHeroBuff();
};

// One effect class per kind; they differ only in the kind of hero buff they add.
template <EBossRaidBuffEffectType Kind>
class BossRaidKindBuffEffect final : public BossRaidBuffEffectBase {
 public:
  BossRaidKindBuffEffect() { buffEffectType = Kind; }
  void Active() override { AddElementHeroBuff(); }
};

using AttackDamageBossRaidBuffEffectBase = BossRaidKindBuffEffect<EBossRaidBuffEffectType::AttackDamage>;
using AttackSpeedBossRaidBuffEffectBase = BossRaidKindBuffEffect<EBossRaidBuffEffectType::AttackSpeed>;
using CriticalChanceBossRaidBuffEffectBase = BossRaidKindBuffEffect<EBossRaidBuffEffectType::CriticalChance>;
using CriticalDamageMulBossRaidBuffEffectBase =
    BossRaidKindBuffEffect<EBossRaidBuffEffectType::CriticalDamageMul>;
using AbilityCooldownReductionBossRaidBuffEffectBase =
    BossRaidKindBuffEffect<EBossRaidBuffEffectType::AbilityCooldownReduction>;
using MpRegenBossRaidBuffEffectBase = BossRaidKindBuffEffect<EBossRaidBuffEffectType::MpRegen>;
using MaxMpReductionBossRaidBuffEffectBase = BossRaidKindBuffEffect<EBossRaidBuffEffectType::MaxMpReduction>;

class BossRaidBuffFactory {
 public:
  // The effect of a kind 0..7 (None builds the damage effect); null for any other value.
  static std::unique_ptr<BossRaidBuffEffectBase> Create(EBossRaidBuffEffectType buff);
};

}  // namespace emberwall
