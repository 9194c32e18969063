// Stat modifiers: a record telling a hero or an enemy to change one stat by a value in a given manner. Buffs,
// cards, trade-offs, talents and statuses hand these to a unit's stat component, which sums them by manner:
// Percent values add up into one factor (1 + sum / 100), Flat values add in the stat's own unit, More values
// add up into a further factor applied after the others, and None does nothing.
//
// ModifyStatData is permanent and is also a field of table rows. TimedModifyStatData ends at an absolute game
// time; OnHitModifyStatData counts hits and calls its owner back when the count is reached. The owner keeps
// the record (or its id) to change or remove it; a change shows at the component's next recalculation.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "config/shared_enums.h"
#include "engine/core/type_info.h"
#include "foundation/time_helper.h"

namespace emberwall {

EMBER_ENUM(EStatType, None = 0, Damage = 1, AttackRange = 2, Hp = 3, AttackSpeed = 4, MoveSpeed = 5,
           Armor = 6, CriticalChance = 7, CriticalDamageMul = 8, MpRegen = 9, HealingReceived = 10,
           AbilityCooldownReduction = 11, MaxMpReduction = 12)

// What every modifier answers, whatever its lifetime.
class IModifyStatData {
 public:
  virtual ~IModifyStatData() = default;
  virtual EStatType StatType() const = 0;
  virtual EValueModifyType ModifyType() const = 0;
  virtual float Value() const = 0;
};

class ModifyStatData final : public IModifyStatData {
 public:
  ModifyStatData() = default;
  // A new random id.
  ModifyStatData(EStatType stat_type, EValueModifyType modify_type, float amount);
  ModifyStatData(std::string own_id, EStatType stat_type, EValueModifyType modify_type, float amount)
      : id(std::move(own_id)), statType(stat_type), modifyType(modify_type), value(amount) {}

  // 32 lower-case hexadecimal digits of a random identifier, from the engine's generator.
  static std::string NewId();

  EStatType StatType() const override { return statType; }
  EValueModifyType ModifyType() const override { return modifyType; }
  float Value() const override { return value; }

  std::string id;  // empty in table rows; an owner gives its own to find the modifier again
  EStatType statType = EStatType::None;
  EValueModifyType modifyType = EValueModifyType::None;
  float value = 0;  // percent for Percent and More, the stat's unit for Flat

  DESCRIBE(ModifyStatData, void, id, statType, modifyType, value)
};

class TimedModifyStatData final : public IModifyStatData {
 public:
  TimedModifyStatData(EStatType stat_type, EValueModifyType modify_type, float amount, float expire_time)
      : TimedModifyStatData(Guid{}, stat_type, modify_type, amount, expire_time) {}
  TimedModifyStatData(Guid own_id, EStatType stat_type, EValueModifyType modify_type, float amount,
                      float expire_time)
      : id(own_id), statType(stat_type), modifyType(modify_type), value(amount), duration(expire_time) {}

  EStatType StatType() const override { return statType; }
  EValueModifyType ModifyType() const override { return modifyType; }
  float Value() const override { return value; }
  // Runs `then` after whatever the time-out already does.
  void ChainOnTimeOut(std::function<void()> then);

  Guid id;  // all zero unless given
  EStatType statType = EStatType::None;
  EValueModifyType modifyType = EValueModifyType::None;
  float value = 0;
  float duration = 0;  // the game time (scaled seconds since start) at which it ends, not a length
  std::function<void()> onTimeOutCallBack;
};

class OnHitModifyStatData final : public IModifyStatData {
 public:
  OnHitModifyStatData(Guid own_id, EStatType stat_type, EValueModifyType modify_type, float amount,
                      float length, int max_hit_count, int mp_on_hit, std::function<void()> on_hit,
                      std::function<void()> on_hit_count_reached)
      : id(own_id),
        statType(stat_type),
        modifyType(modify_type),
        value(amount),
        duration(length),
        maxHitCount(max_hit_count),
        mpOnHit(mp_on_hit),
        onHitCallback(std::move(on_hit)),
        onHitCountReachedCallBack(std::move(on_hit_count_reached)) {}

  EStatType StatType() const override { return statType; }
  EValueModifyType ModifyType() const override { return modifyType; }
  float Value() const override { return value; }

  // Counts a hit; from the `maxHitCount`-th on, every call runs the reached callback, which is expected to
  // remove the record. A maximum of 0 or less counts for ever. The owner runs onHitCallback itself.
  void SetHitCount();

  Guid id;
  EStatType statType = EStatType::None;
  EValueModifyType modifyType = EValueModifyType::None;
  float value = 0;
  float duration = 0;
  std::int32_t hitCount = 0;
  std::int32_t maxHitCount = 0;
  std::int32_t mpOnHit = 0;  // mana the owner's hit callback restores
  std::function<void()> onHitCallback;
  std::function<void()> onHitCountReachedCallBack;
};

}  // namespace emberwall
