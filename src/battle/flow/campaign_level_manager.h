// CampaignLevelManager is the level flow of the campaign and of crown-mission runs: one sub-chapter played
// wave by wave. It resolves the sub-chapter (falling back to the latest configured one), prices the spins,
// hands each wave to the wave spawner as the last one finishes, posts the wave events the screens and the
// run's income follow, counts bosses, and at the end settles the result, pays the end rewards from the
// kills, records the campaign's progress, reports "level_end", saves and shows the win or lose screen.
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "battle/flow/level_manager.h"
#include "config/game_resource.h"
#include "config/sub_chapter_wave_data_config.h"

namespace emberwall {

class CampaignLevelManager : public LevelManager {
 public:
  // A level of its own: waves authored on the level's template, fought in place of the chapter table's.
  std::shared_ptr<SubChapterWaveDataConfig> levelWaves;

  void Init() override;
  void CleanUp() override;
  void AddLevelStartAnalyticsFields(ember::platform::AnalyticsFields& fields) const override;
  std::string GetLevelStartAnalyticsKey() const override;
  void Begin() override;
  void LoadSubChapter(int wave) override;
  ember::Task<> EndLevelAsync() override;
  void SetNextWave() override { ++currentWave; }
  void NextWave() override;
  void SetLevelResult() override;
  void Lose() override;

  // The campaign chapter table has waves for the pair; the lobby's play button asks before a run.
  static bool HasConfiguredSubChapter(int chapterId, int subChapterId);
  // The linear sub-chapter number.
  int GetChapterId() const;
  std::pair<int, int> GetCurrentChapterAndSubChapter() const { return {currentChapter, currentSubChapter}; }
  std::string GetCurrentChapterName() const;
  int GetCrowmissionStarCount() const;
  // The end rewards from the kills, appended to the end rewards.
  void DetermineRewards();
  void SetWinResult();
  // A lost run keeps the waves it passed, except the one fought and the one before it.
  void SetPassedCampaignWaveLose();

  const SubChapterWaveDataConfig* SubChapterConfig() const { return subChapterDataConfig; }
  const EnemyWaveDataConfig* CurrentWaveConfig() const { return waveDataConfig; }
  const std::vector<InGameResource>& WaveRewards() const { return waveRewards; }
  const GameResourceList& EndGameRewards() const { return *endGameRewards; }

 protected:
  void Start() override { bossWave = 0; }

 private:
  bool ResolveSubChapter();
  ember::Task<> PostWaveEventsAsync(int wave);
  void LevelCompleted() { RequestEndLevelOnline(ELevelStatus::Win); }
  void LevelFailed() { RequestEndLevelOnline(ELevelStatus::Lose); }
  void SendLevelEnd(bool win);

  int currentChapter = 0;
  int currentSubChapter = 0;
  std::vector<InGameResource> waveRewards;
  const SubChapterWaveDataConfig* subChapterDataConfig = nullptr;
  const EnemyWaveDataConfig* waveDataConfig = nullptr;
  // The wave configuration LoadSubChapter copied.
  std::shared_ptr<EnemyWaveDataConfig> loadedWave_;
  std::shared_ptr<GameResourceList> endGameRewards = std::make_shared<GameResourceList>();

  DESCRIBE(CampaignLevelManager, LevelManager, levelWaves)
};

}  // namespace emberwall
