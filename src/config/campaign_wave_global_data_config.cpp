/*
 * Answers which waves a difficulty's ladder holds by scanning the loaded rows in order, first for
 * the difficulty and then for the wave id. A missing difficulty or wave comes back as null, and a
 * found row is a pointer into the table's own vectors.
 */
#include "config/campaign_wave_global_data_config.h"

#include "config/global_data_config_reader.h"
#include "config/reward_check.h"

namespace emberwall {

EMBER_TABLE(CampaignWaveConfig, CampaignWaveGlobalDataConfig, "CampaignWaveGlobalDataConfig", AtStart, 6)

const EnemyWaveDataConfig* CampaignWaveDataConfig::GetEnemyWaveDataConfigById(int id) const {
  for (const auto& wave : enemyWaveDataConfigs) {
    if (wave.id == id) return &wave;
  }
  return nullptr;
}

const CampaignWaveDataConfig* CampaignWaveGlobalDataConfig::GetCampaignWaveDataConfigByDifficulty(
    EDifficulty difficulty) const {
  for (const auto& row : campaignWaveDataConfigs) {
    if (row.difficulty == difficulty) return &row;
  }
  return nullptr;
}

const EnemyWaveDataConfig* CampaignWaveGlobalDataConfig::GetEnemyWaveDataConfigById(EDifficulty difficulty,
                                                                                    int wave_id) const {
  const CampaignWaveDataConfig* row = GetCampaignWaveDataConfigByDifficulty(difficulty);
  return row ? row->GetEnemyWaveDataConfigById(wave_id) : nullptr;
}

// Counts rows rather than reading the highest id: a ladder with ids 1, 2 and 5 gives 3. A
// difficulty without a row gives 0, just like an empty ladder.
int CampaignWaveGlobalDataConfig::GetTotalWave(EDifficulty difficulty) const {
  const CampaignWaveDataConfig* row = GetCampaignWaveDataConfigByDifficulty(difficulty);
  return row ? static_cast<int>(row->enemyWaveDataConfigs.size()) : 0;
}

}  // namespace emberwall
