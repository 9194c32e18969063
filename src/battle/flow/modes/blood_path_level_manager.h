// BloodPathLevelManager is the level flow of a blood-path run: a campaign sub-chapter's waves played under
// the blood path's debuffs. It does not start its own first wave: the blood path's service starts it when
// the restriction screen closes. Each survived wave pays its coins through the path's stat rules (with the
// wall's Bounty talent, which only this mode pays), and the end pays the kill formulas plus, on a win, the
// sub-chapter's first-clear rewards, with the sub-chapter marked finished in the same save.
#pragma once

#include <memory>
#include <vector>

#include "battle/flow/level_manager.h"
#include "config/game_resource.h"
#include "config/sub_chapter_wave_data_config.h"

namespace emberwall {

class BloodPathLevelManager : public LevelManager {
 public:
  void Init() override;
  void CleanUp() override;
  void AddLevelStartAnalyticsFields(ember::platform::AnalyticsFields& fields) const override;
  std::string GetLevelStartAnalyticsKey() const override;
  std::optional<BannerLine> OpeningBannerLine() const override;
  void LoadSubChapter(int wave) override;
  ember::Task<> EndLevelAsync() override;
  void SetNextWave() override { ++currentWave; }
  void SetPassedWave() override {}
  void NextWave() override;
  void Lose() override;

  // The price step through the path's SpinCost rule; again when a debuff that changes it begins.
  void SetSummonPriceIncrease();
  // The linear sub-chapter number.
  int GetChapterId() const;
  int SummonPriceIncrease() const { return summonPriceIncrease; }
  const SubChapterWaveDataConfig* SubChapterConfig() const { return subChapterDataConfig; }
  const std::vector<InGameResource>& WaveRewards() const { return waveRewards; }
  const GameResourceList& EndGameRewards() const { return *endGameRewards; }

  // The kill formulas of the path's reward types, without the entries of 0 or less.
  GameResourceList DetermineRewards() const;

 protected:
  void Start() override { bossWave = 0; }

 private:
  ember::Task<> PostWaveEventsAsync(int wave);
  void SendLevelEnd(bool win);

  int currentChapter = 0;
  int currentSubChapter = 0;
  std::vector<InGameResource> waveRewards;
  const SubChapterWaveDataConfig* subChapterDataConfig = nullptr;
  std::shared_ptr<EnemyWaveDataConfig> waveDataConfig;
  std::shared_ptr<GameResourceList> endGameRewards = std::make_shared<GameResourceList>();

  DESCRIBE(BloodPathLevelManager, LevelManager)
};

}  // namespace emberwall
