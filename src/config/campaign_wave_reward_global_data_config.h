// The rewards of the per-difficulty wave ladder: for each difficulty, what reaching a wave pays.
#pragma once

#include <vector>

#include "config/global_data_config.h"
#include "config/sub_chapter_wave_data_config.h"

namespace emberwall {

struct CampaignWaveDifficultyRewardDataConfig {
  EDifficulty difficulty = EDifficulty::None;
  std::vector<CampaignWaveRewardDataConfig> campaignWaveRewardDataConfigs;
  // The first row of the wave's rewards; an empty list when none.
  GameResourceList GetCampaignWaveRewards(int wave) const;
  DESCRIBE(CampaignWaveDifficultyRewardDataConfig, void, difficulty, campaignWaveRewardDataConfigs)
};

class CampaignWaveRewardGlobalDataConfig final : public GlobalDataConfig {
 public:
  std::string_view SheetLoadName() const override { return "CampaignWaveRewardGlobalDataConfig"; }

  const CampaignWaveDifficultyRewardDataConfig* GetCampaignWaveDifficultyRewardDataConfig(
      EDifficulty difficulty) const;
  GameResourceList GetCampaignWaveRewards(EDifficulty difficulty, int wave_id) const;

  std::vector<CampaignWaveDifficultyRewardDataConfig> rewardDataConfigs;

  DESCRIBE(CampaignWaveRewardGlobalDataConfig, void, rewardDataConfigs)
};

}  // namespace emberwall
