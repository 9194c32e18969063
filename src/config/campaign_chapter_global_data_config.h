// The campaign: chapters in ascending id order, each with its sub-chapters, and each sub-chapter with its
// waves (and buffs and debuffs) and its wave rewards. Chapter 0 is the tutorial with sub-chapters 1 and 2;
// every later chapter has sub-chapters 1, 2 and 3.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "config/global_data_config.h"
#include "config/sub_chapter_wave_data_config.h"

namespace emberwall {

struct SubCampaignChapterDataConfig {
  int id = 0;  // within the chapter
  std::shared_ptr<SubChapterWaveDataConfig> subChapterWaveDataConfig;
  std::shared_ptr<SubChapterWaveRewardDataConfig> subCampaignChapterWaveRewardDataConfig;
  std::string bgCampaignPrefab;  // template of the run's background

  int GetTotalWaves() const {
    return subChapterWaveDataConfig ? subChapterWaveDataConfig->GetTotalWaves() : 0;
  }

  DESCRIBE(SubCampaignChapterDataConfig, void, id, subChapterWaveDataConfig,
           subCampaignChapterWaveRewardDataConfig, bgCampaignPrefab)
};

struct CampaignChapterDataConfig {
  int id = 0;
  std::string sprBg;
  std::string sprBgCampaign;
  std::string sprFogCampaign;
  std::string sprTopCampaign;
  // The music of the chapter's runs, in place of the theme's run music in the default theme; empty plays the
  // theme's.
  std::string acGamePlay;
  std::vector<SubCampaignChapterDataConfig> subCampaignChapterDataConfigs;

  const SubCampaignChapterDataConfig* GetSubChapterDataConfig(int sub_chapter_id) const;
  // "CampaignName" by the chapter id in decimal.
  std::string GetName() const;

  DESCRIBE(CampaignChapterDataConfig, void, id, sprBg, sprBgCampaign, sprFogCampaign, sprTopCampaign,
           acGamePlay, subCampaignChapterDataConfigs)
};

class CampaignChapterGlobalDataConfig final : public GlobalDataConfig {
 public:
  std::string_view SheetLoadName() const override { return "CampaignChapterGlobalDataConfig"; }

  // The shared answer of the buff lookups when nothing is configured.
  static const std::vector<BuffDebuffDataConfig>& EmptyBuffList();

  const std::vector<CampaignChapterDataConfig>& CampaignChapterDataConfigs() const {
    return campaignChapterDataConfigs;
  }
  const std::string& GoSubBackground() const { return goSubBackground; }
  const CampaignChapterDataConfig* GetChapterDataConfig(int chapter_id) const;
  const SubCampaignChapterDataConfig* GetSubChapter(int chapter_id, int sub_chapter_id) const;
  const SubChapterWaveDataConfig* GetSubChapterWaveDataConfig(int chapter_id, int sub_chapter_id) const;
  const SubChapterWaveRewardDataConfig* GetSubChapterWaveRewardDataConfig(int chapter_id,
                                                                          int sub_chapter_id) const;
  // The last row's id; 0 when there is none.
  int GetMaxChapterId() const;
  // Empty when the chapter is missing.
  std::string GetChapterName(int chapter_id) const;
  std::vector<int> GetSubChapterIds(int chapter_id) const;
  int GetSubChapterTotalWaves(int chapter_id, int sub_chapter_id) const;
  // Normal when anything is missing.
  EModeType GetModeType(int chapter_id, int sub_chapter_id, int wave_id) const;
  int GetTotalCrowns() const;
  const std::vector<BuffDebuffDataConfig>& GetBuffConfigs(int chapter_id, int sub_chapter_id) const;
  const std::vector<BuffDebuffDataConfig>& GetDebuffConfigs(int chapter_id, int sub_chapter_id) const;
  // Each sub-chapter's premium rewards, in row order.
  GameResourceList GetPremiumRewards(int chapter_id) const;
  std::optional<std::string> GetFinalBossId(int chapter_id, int sub_chapter_id) const;

  std::vector<CampaignChapterDataConfig> campaignChapterDataConfigs;
  int maxCrown = 0;
  std::string goSubBackground;

  DESCRIBE(CampaignChapterGlobalDataConfig, void, campaignChapterDataConfigs, maxCrown, goSubBackground)
};

}  // namespace emberwall
