/*
 * Finds the hero offer and the resource offer for a number of slain bosses by scanning two
 * separate row lists, and checks that the lists pair up. The lookups hand out pointers into the
 * config's own vectors, so these hold only while the vectors stay unchanged. The table rule goes
 * through the resource lookup itself, so it tests the same match a caller would get.
 */
#include "config/boss_slain_reward_global_data_config.h"

#include "config/global_data_config_reader.h"

namespace emberwall {

EMBER_TABLE(BossSlainRewardConfig, BossSlainRewardGlobalDataConfig, "BossSlainRewardGlobalDataConfig",
            OnFirstUse, 0)

const BossSlainRewardDataConfig* BossSlainRewardGlobalDataConfig::GetBossSlainRewardDataConfigByBossCount(
    int boss_count) const {
  for (const auto& row : bossSlainRewardDataConfigs) {
    // The match is exact: with rows for 1 and 3, a count of 2 gives null, not the nearest row. Of
    // two equal counts the first wins.
    if (row.bossCount == boss_count) return &row;
  }
  return nullptr;
}

const BossSlainResourceRewardDataConfig*
BossSlainRewardGlobalDataConfig::GetBossSlainRewardResourceDataConfigByBossCount(int boss_count) const {
  for (const auto& row : bossSlainRewardResourceDataConfigs) {
    if (row.bossCount == boss_count) return &row;
  }
  return nullptr;
}

// Every hero-offer count has its resource offer, so a full board still gets one.
TABLE_RULE(BossSlainOffersPairByCount) {
  const auto* rewards = tables.Get<BossSlainRewardGlobalDataConfig>("BossSlainRewardGlobalDataConfig");
  if (!rewards) return;
  for (std::size_t i = 0; i < rewards->bossSlainRewardDataConfigs.size(); ++i) {
    const auto& row = rewards->bossSlainRewardDataConfigs[i];
    if (!rewards->GetBossSlainRewardResourceDataConfigByBossCount(row.bossCount)) {
      report.Problem("BossSlainRewardGlobalDataConfig.json",
                     "bossSlainRewardDataConfigs[" + std::to_string(i) + "]",
                     "no resource offer for boss count " + std::to_string(row.bossCount));
    }
    // Both ends are allowed: 0 and 100 pass, 100.5 is reported.
    if (row.slotGambleChance < 0 || row.slotGambleChance > 100) {
      report.Problem("BossSlainRewardGlobalDataConfig.json",
                     "bossSlainRewardDataConfigs[" + std::to_string(i) + "].slotGambleChance",
                     "expected a percent from 0 to 100");
    }
  }
}

}  // namespace emberwall
