// The per-difficulty wave ladder the campaign's wave-reward screens show.
#pragma once

#include <optional>
#include <vector>

#include "config/global_data_config.h"
#include "config/sub_chapter_wave_data_config.h"

namespace emberwall {

// A wave is found by its `id`, not by its place in the vector, and the first of two rows with one
// id wins.
struct CampaignWaveDataConfig {
  EDifficulty difficulty = EDifficulty::None;
  std::vector<EnemyWaveDataConfig> enemyWaveDataConfigs;
  const EnemyWaveDataConfig* GetEnemyWaveDataConfigById(int id) const;
  DESCRIBE(CampaignWaveDataConfig, void, difficulty, enemyWaveDataConfigs)
};

class CampaignWaveGlobalDataConfig final : public GlobalDataConfig {
 public:
  std::string_view SheetLoadName() const override { return "CampaignWaveGlobalDataConfig"; }

  // The pointer leads into `campaignWaveDataConfigs`, so it must not be kept past a change of that
  // vector.
  const CampaignWaveDataConfig* GetCampaignWaveDataConfigByDifficulty(EDifficulty difficulty) const;
  const EnemyWaveDataConfig* GetEnemyWaveDataConfigById(EDifficulty difficulty, int wave_id) const;
  int GetTotalWave(EDifficulty difficulty) const;

  // With two rows of one difficulty the lookups see only the first.
  std::vector<CampaignWaveDataConfig> campaignWaveDataConfigs;

  DESCRIBE(CampaignWaveGlobalDataConfig, void, campaignWaveDataConfigs)
};

}  // namespace emberwall
