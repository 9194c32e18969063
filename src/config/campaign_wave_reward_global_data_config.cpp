/*
 * Finds what a wave pays in two steps, the difficulty's row and then the wave's row within it, and
 * hands the rewards out by value. A content rule ties this table to the wave ladder's table, since
 * both are keyed by difficulty and wave and could drift apart when edited.
 */
#include "config/campaign_wave_reward_global_data_config.h"

#include "config/campaign_wave_global_data_config.h"
#include "config/global_data_config_reader.h"
#include "config/reward_check.h"

namespace emberwall {

EMBER_TABLE(CampaignWaveRewardConfig, CampaignWaveRewardGlobalDataConfig,
            "CampaignWaveRewardGlobalDataConfig", AtStart, 7)

GameResourceList CampaignWaveDifficultyRewardDataConfig::GetCampaignWaveRewards(int wave) const {
  for (const auto& row : campaignWaveRewardDataConfigs) {
    if (row.wave == wave) return row.rewards;
  }
  return {};
}

const CampaignWaveDifficultyRewardDataConfig*
CampaignWaveRewardGlobalDataConfig::GetCampaignWaveDifficultyRewardDataConfig(EDifficulty difficulty) const {
  for (const auto& row : rewardDataConfigs) {
    if (row.difficulty == difficulty) return &row;
  }
  return nullptr;
}

GameResourceList CampaignWaveRewardGlobalDataConfig::GetCampaignWaveRewards(EDifficulty difficulty,
                                                                            int wave_id) const {
  const CampaignWaveDifficultyRewardDataConfig* row = GetCampaignWaveDifficultyRewardDataConfig(difficulty);
  // A difficulty without a row and a wave without one both give an empty list, so the caller
  // cannot tell them apart.
  return row ? row->GetCampaignWaveRewards(wave_id) : GameResourceList{};
}

// Each difficulty's rewards name waves of its ladder, and pay what they show.
TABLE_RULE(WaveLadderRewardsNameLadderWaves) {
  const auto* rewards = tables.Get<CampaignWaveRewardGlobalDataConfig>("CampaignWaveRewardGlobalDataConfig");
  const auto* waves = tables.Get<CampaignWaveGlobalDataConfig>("CampaignWaveGlobalDataConfig");
  // Without the rewards there is nothing to check. A missing ladder table only skips the wave test
  // below, and the reward items are still checked.
  if (!rewards) return;
  const char* file = "CampaignWaveRewardGlobalDataConfig.json";
  for (std::size_t d = 0; d < rewards->rewardDataConfigs.size(); ++d) {
    const auto& difficulty = rewards->rewardDataConfigs[d];
    for (std::size_t r = 0; r < difficulty.campaignWaveRewardDataConfigs.size(); ++r) {
      const auto& row = difficulty.campaignWaveRewardDataConfigs[r];
      // The path of the row in the JSON file: the first row of the second difficulty is
      // rewardDataConfigs[1].campaignWaveRewardDataConfigs[0].
      std::string place = "rewardDataConfigs[" + std::to_string(d) + "].campaignWaveRewardDataConfigs[" +
                          std::to_string(r) + "]";
      // The lookup is also null when the difficulty has no ladder at all, so then each of its
      // reward rows is reported.
      if (waves && !waves->GetEnemyWaveDataConfigById(difficulty.difficulty, row.wave)) {
        report.Problem(file, place + ".wave",
                       "no wave " + std::to_string(row.wave) + " in the " +
                           std::string(ember::EnumName(difficulty.difficulty)) + " ladder");
      }
      CheckRewardItems(row.rewards, file, place + ".rewards", report);
    }
  }
}

}  // namespace emberwall
