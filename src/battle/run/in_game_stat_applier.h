// The run's keyed stat rules: a game mode that changes base values of the run (starting coins, sell prices,
// lucky-gate costs, hero slots...) installs an applier on the run's services; every part of the run asks by
// key and gets the base value back unchanged when no mode rule is installed.
#pragma once

#include "foundation/enum_table.h"

namespace emberwall {

EMBER_ENUM(EStatKey, None = 0, CoinPerKill = 1, CoinPerWaveClear = 2, StartingCoin = 3, RerollCardCost = 4,
           SpinCost = 5, SellPriceMultiplier = 6, SoulPerKill = 7, SoulStoneCost = 8, MaxHeroSlots = 9,
           BoardSlots = 10, FortressWallMaxHp = 11, EnemyMoveSpeed = 12, WaveSpawnTime = 13, BossCount = 14,
           EnemyCount = 15, LimitMythicHero = 16, EnemyHp = 17, CardLimit = 18, FortressWall = 19,
           Revenge = 20)

class IInGameStatApplier {
 public:
  virtual ~IInGameStatApplier() = default;
  virtual int ApplyIntStat(EStatKey key, int baseValue) = 0;
  virtual float ApplyFloatStat(EStatKey key, float baseValue) = 0;
};

// Passes every value through; one instance serves every run.
class NoOpStatApplier final : public IInGameStatApplier {
 public:
  static NoOpStatApplier& Shared();
  int ApplyIntStat(EStatKey key, int baseValue) override { return baseValue; }
  float ApplyFloatStat(EStatKey key, float baseValue) override { return baseValue; }
};

}  // namespace emberwall
