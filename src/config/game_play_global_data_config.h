// The run's tuning: starting coins and spirit, the spin price and its rise, the wall's hit points, what a
// level rewards, and the element multipliers of damage by enemy type.
#pragma once

#include <vector>

#include "config/game_resource.h"
#include "config/global_data_config.h"
#include "config/shared_enums.h"

namespace emberwall {

struct ElementMultiplierRow {
  EnemyType enemyType = EnemyType::None;
  float weaknessMul = 1;  // the attacker's element is among the enemy's weaknesses
  float neutralMul = 1;
  float resistMul = 1;
  DESCRIBE(ElementMultiplierRow, void, enemyType, weaknessMul, neutralMul, resistMul)
};

struct ElementMultiplierDataConfig {
  std::vector<ElementMultiplierRow> elementMultiplierRows;
  // The first row of the type; all three multipliers 1 when there is none.
  ElementMultiplierRow GetElementMultiplierRow(EnemyType enemy_type) const;
  DESCRIBE(ElementMultiplierDataConfig, void, elementMultiplierRows)
};

class GamePlayGlobalDataConfig final : public GlobalDataConfig {
 public:
  std::string_view SheetLoadName() const override { return "GamePlayGlobalDataConfig"; }

  std::vector<EResourceType> campaignResourceRewards;
  int startingCoinSummon = 0;
  int baseCoinSummonPrice = 0;
  int baseCoinSummonPriceIncrease = 0;
  int startingLuckySoul = 0;
  std::vector<EResourceType> bloodPathResourceRewards;
  BigNumber basePlayerWallHp;
  ElementMultiplierDataConfig elementMultiplierRows;

  DESCRIBE(GamePlayGlobalDataConfig, void, campaignResourceRewards, startingCoinSummon, baseCoinSummonPrice,
           baseCoinSummonPriceIncrease, startingLuckySoul, bloodPathResourceRewards, basePlayerWallHp,
           elementMultiplierRows)
};

}  // namespace emberwall
