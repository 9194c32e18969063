// The hero buffs in use. The standard set applies under a no-condition, team, dark-triad, fang, tier or
// element condition and writes its stat as a Percent modifier (a damage buff under an element condition
// that is not a world buff writes More); it takes back exactly what it wrote. The flat damage buff takes
// only the no-condition and is never taken back; the range buff ignores its condition; the timed buffs take
// a tier or no condition and end at the buff's end time.
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "battle/heroes/hero_buff_base.h"
#include "config/modify_stat_data.h"

namespace emberwall {

// The standard set: one stat, Percent (or Flat for the flat kinds), judged by the condition's class.
class HeroStatBuff : public HeroBuffBase {
 public:
  HeroStatBuff(std::shared_ptr<HeroBuffConditionBase> buff_condition, float buff_value, EStatType stat,
               EValueModifyType modify_type)
      : HeroBuffBase(std::move(buff_condition), buff_value), statType(stat), modifyType(modify_type) {}
  void ApplyBuff(HeroBase& hero) override;
  void RemoveBuff(HeroBase& hero) override;
  EStatType StatType() const { return statType; }

 protected:
  // Whether the condition lets it apply to this hero.
  bool Allows(const HeroBase& hero) const;
  virtual EValueModifyType ModifyTypeFor() const { return modifyType; }

  EStatType statType;
  EValueModifyType modifyType;
  // What was written for each hero, so that removal takes back exactly that.
  std::vector<std::pair<ember::Ref<HeroBase>, EValueModifyType>> written_;
};

class HeroBuffAttackDamagePercent final : public HeroStatBuff {
 public:
  HeroBuffAttackDamagePercent(std::shared_ptr<HeroBuffConditionBase> buff_condition, float buff_value,
                              bool world_buff);

 protected:
  EValueModifyType ModifyTypeFor() const override;
};

class HeroBuffAttackSpeedPercent final : public HeroStatBuff {
 public:
  HeroBuffAttackSpeedPercent(std::shared_ptr<HeroBuffConditionBase> c, float v)
      : HeroStatBuff(std::move(c), v, EStatType::AttackSpeed, EValueModifyType::Percent) {}
};
class HeroBuffCritChancePercent final : public HeroStatBuff {
 public:
  HeroBuffCritChancePercent(std::shared_ptr<HeroBuffConditionBase> c, float v)
      : HeroStatBuff(std::move(c), v, EStatType::CriticalChance, EValueModifyType::Percent) {}
};
class HeroBuffCritDamageMulPercent final : public HeroStatBuff {
 public:
  HeroBuffCritDamageMulPercent(std::shared_ptr<HeroBuffConditionBase> c, float v)
      : HeroStatBuff(std::move(c), v, EStatType::CriticalDamageMul, EValueModifyType::Percent) {}
};
class HeroBuffCritDamageMulFlat final : public HeroStatBuff {
 public:
  HeroBuffCritDamageMulFlat(std::shared_ptr<HeroBuffConditionBase> c, float v)
      : HeroStatBuff(std::move(c), v, EStatType::CriticalDamageMul, EValueModifyType::Flat) {}
};
class HeroBuffAbilityCooldownReductionPercent final : public HeroStatBuff {
 public:
  HeroBuffAbilityCooldownReductionPercent(std::shared_ptr<HeroBuffConditionBase> c, float v)
      : HeroStatBuff(std::move(c), v, EStatType::AbilityCooldownReduction, EValueModifyType::Percent) {}
};
class HeroBuffMpRegenPercent final : public HeroStatBuff {
 public:
  HeroBuffMpRegenPercent(std::shared_ptr<HeroBuffConditionBase> c, float v)
      : HeroStatBuff(std::move(c), v, EStatType::MpRegen, EValueModifyType::Percent) {}
};
class HeroBuffMpRegenFlat final : public HeroStatBuff {
 public:
  HeroBuffMpRegenFlat(std::shared_ptr<HeroBuffConditionBase> c, float v)
      : HeroStatBuff(std::move(c), v, EStatType::MpRegen, EValueModifyType::Flat) {}
};
class HeroBuffMaxMpReductionPercent final : public HeroStatBuff {
 public:
  HeroBuffMaxMpReductionPercent(std::shared_ptr<HeroBuffConditionBase> c, float v)
      : HeroStatBuff(std::move(c), v, EStatType::MaxMpReduction, EValueModifyType::Percent) {}
};

// Flat damage under the no-condition only; never taken back.
class HeroBuffAttackDamageFlat final : public HeroBuffBase {
 public:
  using HeroBuffBase::HeroBuffBase;
  void ApplyBuff(HeroBase& hero) override;
};

// Flat range for every hero it is applied to, whatever its condition.
class HeroBuffAttackRange final : public HeroBuffBase {
 public:
  using HeroBuffBase::HeroBuffBase;
  void ApplyBuff(HeroBase& hero) override;
  void RemoveBuff(HeroBase& hero) override;
};

class TimedHeroStatBuff : public TimedHeroBuffBase {
 public:
  TimedHeroStatBuff(float buff_value, std::shared_ptr<HeroBuffConditionBase> buff_condition, float end_time,
                    EStatType stat)
      : TimedHeroBuffBase(std::move(buff_condition), buff_value, end_time), statType(stat) {}
  void ApplyBuff(HeroBase& hero) override;
  void RemoveBuff(HeroBase& hero) override;

 protected:
  EStatType statType;
};

class TimedHeroBuffAttackDamagePercent final : public TimedHeroStatBuff {
 public:
  TimedHeroBuffAttackDamagePercent(float v, std::shared_ptr<HeroBuffConditionBase> c, float end_time)
      : TimedHeroStatBuff(v, std::move(c), end_time, EStatType::Damage) {}
};
class TimedHeroBuffAttackSpeedPercent final : public TimedHeroStatBuff {
 public:
  TimedHeroBuffAttackSpeedPercent(float v, std::shared_ptr<HeroBuffConditionBase> c, float end_time)
      : TimedHeroStatBuff(v, std::move(c), end_time, EStatType::AttackSpeed) {}
};

}  // namespace emberwall
