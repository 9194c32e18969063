/*
 * Finds the damage multipliers for an enemy type and checks the run's tuning table for campaign
 * rewards that cannot be paid and for a spin price that is not positive.
 */
#include "config/game_play_global_data_config.h"

#include "config/global_data_config_reader.h"

namespace emberwall {

EMBER_TABLE(GamePlayConfig, GamePlayGlobalDataConfig, "GamePlayGlobalDataConfig", OnFirstUse, 0)

ElementMultiplierRow ElementMultiplierDataConfig::GetElementMultiplierRow(EnemyType enemy_type) const {
  for (const ElementMultiplierRow& row : elementMultiplierRows) {
    if (row.enemyType == enemy_type) return row;
  }
  ElementMultiplierRow neutral;
  // The multipliers keep their default of 1, so damage stays unchanged, and the row still names
  // the type asked for.
  neutral.enemyType = enemy_type;
  return neutral;
}

// Only these kinds are paid at a campaign level's end; any other is shown and never granted.
TABLE_RULE(CampaignRewardsArePayable) {
  const auto* play = tables.Get<GamePlayGlobalDataConfig>("GamePlayGlobalDataConfig");
  if (!play) return;
  for (std::size_t i = 0; i < play->campaignResourceRewards.size(); ++i) {
    EResourceType type = play->campaignResourceRewards[i];
    if (type != EResourceType::Gold && type != EResourceType::Exp && type != EResourceType::Potion &&
        type != EResourceType::Compass && type != EResourceType::BigPotion) {
      // Each bad entry is reported by its index: Gold followed by Hero reports
      // campaignResourceRewards[1].
      report.Problem("GamePlayGlobalDataConfig.json", "campaignResourceRewards[" + std::to_string(i) + "]",
                     "a level pays only Gold, Exp, Potion, Compass and BigPotion");
    }
  }
  // A price of 0 is refused as well.
  if (play->baseCoinSummonPrice <= 0) {
    report.Problem("GamePlayGlobalDataConfig.json", "baseCoinSummonPrice", "expected a price above 0");
  }
}

}  // namespace emberwall
