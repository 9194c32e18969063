// The descriptions of enemy status effects: a chance in percent and the effect's numbers. Heroes, hero
// abilities, run modifiers and enemy abilities build them (often once, at set-up) and hand lists of them to
// an enemy's EnemyStatusApplier, which clones each one before it builds or stacks the effect; the tables
// hold them by "$type".
//
// A description made with the default constructor has chance 0 and applies only on a roll of exactly 0: an
// authored one needs its activeChance.
#pragma once

#include <memory>

#include "config/level_unlock_behaviour.h"
#include "engine/core/math.h"

namespace emberwall {

// The shared clone of every kind: a copy of the same class, tradeoffModified clear.
template <typename T>
std::shared_ptr<EffectData> CloneEffectData(const T& data) {
  auto copy = std::make_shared<T>(data);
  copy->tradeoffModified = false;
  return copy;
}

class StunEffectData : public EffectData {
 public:
  static constexpr float DURATION_DEFAULT = 1.5f;
  StunEffectData() { duration = DURATION_DEFAULT; }
  StunEffectData(float chance, float length) {
    activeChance = chance;
    duration = length;
  }
  ember::Vec2 aoeSize{3, 3};  // full size of the box the stun spreads in
  int extraTargetCount = 2;
  bool isSpreadSource = true;
  std::shared_ptr<EffectData> Clone() const override { return CloneEffectData(*this); }
  DESCRIBE(StunEffectData, EffectData, aoeSize, extraTargetCount, isSpreadSource)
};

class FrozenEffectData : public EffectData {
 public:
  static constexpr float DURATION_DEFAULT = 2.0f;
  FrozenEffectData() { duration = DURATION_DEFAULT; }
  explicit FrozenEffectData(float chance) : FrozenEffectData() { activeChance = chance; }
  float slowPercent = 50;       // of the neighbours caught in the splash
  float aoeDamagePercent = 30;  // of the last attacker's final damage
  ember::Vec2 aoeSize{3, 3};
  std::shared_ptr<EffectData> Clone() const override { return CloneEffectData(*this); }
  DESCRIBE(FrozenEffectData, EffectData, slowPercent, aoeDamagePercent, aoeSize)
};

class SlowMovementEffectData : public EffectData {
 public:
  static constexpr float DURATION_DEFAULT = 4.0f;
  static constexpr float SLOW_PERCENTAGE_DEFAULT = 10.0f;
  SlowMovementEffectData() { duration = DURATION_DEFAULT; }
  SlowMovementEffectData(float chance, float length, float slow) : slowPercentage(slow) {
    activeChance = chance;
    duration = length;
  }
  float slowPercentage = SLOW_PERCENTAGE_DEFAULT;
  std::shared_ptr<EffectData> Clone() const override { return CloneEffectData(*this); }
  DESCRIBE(SlowMovementEffectData, EffectData, slowPercentage)
};

class PoisonEffectData : public EffectData {
 public:
  static constexpr float DAMAGE_TICK_INTERVAL = 0.5f;
  PoisonEffectData() { duration = 1; }
  PoisonEffectData(float chance, float length) {
    activeChance = chance;
    duration = length;
  }
  float tickInterval = DAMAGE_TICK_INTERVAL;  // seconds; above 0
  float damagePctPerStack = 0.00005f;         // percent of the maximum hit points per stack and tick
  int maxStack = 20;
  std::shared_ptr<EffectData> Clone() const override { return CloneEffectData(*this); }
  DESCRIBE(PoisonEffectData, EffectData, tickInterval, damagePctPerStack, maxStack)
};

class ExplosionEffectData : public EffectData {
 public:
  static inline const ember::Vec2 DEFAULT_AREA{2, 2};
  ExplosionEffectData() = default;
  explicit ExplosionEffectData(float chance) { activeChance = chance; }
  float damageRatio = 70;  // percent of the last attacker's final damage
  ember::Vec2 areaSize = DEFAULT_AREA;
  float delay = 1;  // seconds
  std::shared_ptr<EffectData> Clone() const override { return CloneEffectData(*this); }
  DESCRIBE(ExplosionEffectData, EffectData, damageRatio, areaSize, delay)
};

class KnockBackEffectData : public EffectData {
 public:
  static constexpr float DURATION_DEFAULT = 0.5f;
  static constexpr float KNOCK_BACK_DISTANCE_DEFAULT = 1.0f;
  KnockBackEffectData() { duration = DURATION_DEFAULT; }
  KnockBackEffectData(float chance, float length, float distance) : knockBackDistance(distance) {
    activeChance = chance;
    duration = length;
  }
  float knockBackDistance = KNOCK_BACK_DISTANCE_DEFAULT;  // world units up the lane
  std::shared_ptr<EffectData> Clone() const override { return CloneEffectData(*this); }
  DESCRIBE(KnockBackEffectData, EffectData, knockBackDistance)
};

class DiggingEffectData : public EffectData {
 public:
  static constexpr int COIN_FOUND_DEFAULT = 2;
  DiggingEffectData() = default;
  DiggingEffectData(float chance, int coins) : coinFound(coins) { activeChance = chance; }
  int coinFound = COIN_FOUND_DEFAULT;
  std::shared_ptr<EffectData> Clone() const override { return CloneEffectData(*this); }
  DESCRIBE(DiggingEffectData, EffectData, coinFound)
};

class HealingReductionEffectData : public EffectData {
 public:
  static constexpr float DURATION_DEFAULT = 1.0f;
  static constexpr float REDUCTION_PERCENTAGE_DEFAULT = 50.0f;
  HealingReductionEffectData() { duration = DURATION_DEFAULT; }
  HealingReductionEffectData(float chance, float length, float reduction) : reductionPercentage(reduction) {
    activeChance = chance;
    duration = length;
  }
  float reductionPercentage = REDUCTION_PERCENTAGE_DEFAULT;
  std::shared_ptr<EffectData> Clone() const override { return CloneEffectData(*this); }
  DESCRIBE(HealingReductionEffectData, EffectData, reductionPercentage)
};

class FootLockData : public EffectData {
 public:
  static constexpr float DURATION_DEFAULT = 1.0f;
  FootLockData() { duration = DURATION_DEFAULT; }
  FootLockData(float chance, float length) {
    activeChance = chance;
    duration = length;
  }
  std::shared_ptr<EffectData> Clone() const override { return CloneEffectData(*this); }
  DESCRIBE(FootLockData, EffectData)
};

class DeathPendingEffectData : public EffectData {
 public:
  static constexpr float DURATION_DEFAULT = 1.0f;
  DeathPendingEffectData() { duration = DURATION_DEFAULT; }
  explicit DeathPendingEffectData(float chance) : DeathPendingEffectData() { activeChance = chance; }
  std::shared_ptr<EffectData> Clone() const override { return CloneEffectData(*this); }
  DESCRIBE(DeathPendingEffectData, EffectData)
};

class KnockBackImmuneEffectData : public EffectData {
 public:
  KnockBackImmuneEffectData() { duration = 2; }
  bool CanActive() const override { return true; }
  std::shared_ptr<EffectData> Clone() const override { return CloneEffectData(*this); }
  DESCRIBE(KnockBackImmuneEffectData, EffectData)
};

class StunImmunityEffectData : public EffectData {
 public:
  StunImmunityEffectData() { duration = 2; }
  bool CanActive() const override { return true; }
  std::shared_ptr<EffectData> Clone() const override { return CloneEffectData(*this); }
  DESCRIBE(StunImmunityEffectData, EffectData)
};

}  // namespace emberwall
