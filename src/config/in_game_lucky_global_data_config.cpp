/*
 * Defines the lucky-slot table's checks: when the table is present, each slot is tested on its own
 * and a bad one is reported by its index.
 */
#include "config/in_game_lucky_global_data_config.h"

#include "config/global_data_config_reader.h"

namespace emberwall {

EMBER_TABLE(InGameLuckyConfig, InGameLuckyGlobalDataConfig, "InGameLuckyGlobalDataConfig", OnFirstUse, 0)

TABLE_RULE(LuckySlotsHaveChancesAndPrices) {
  const auto* lucky = tables.Get<InGameLuckyGlobalDataConfig>("InGameLuckyGlobalDataConfig");
  if (!lucky) return;
  for (std::size_t i = 0; i < lucky->inGameLuckyDataConfigs.size(); ++i) {
    const auto& slot = lucky->inGameLuckyDataConfigs[i];
    // A chance of exactly 100 passes, while 0 or 100.5 is reported.
    if (slot.chance <= 0 || slot.chance > 100 || !(slot.resourceRequire.GetAmount() > BigNumber(0))) {
      report.Problem("InGameLuckyGlobalDataConfig.json", "inGameLuckyDataConfigs[" + std::to_string(i) + "]",
                     "a slot has a chance from above 0 to 100 percent and a price above 0");
    }
  }
}

}  // namespace emberwall
