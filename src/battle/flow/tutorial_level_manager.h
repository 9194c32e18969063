// The level flow of the two gameplay tutorials. It runs no waves by itself: the tutorial's steps spawn each
// wave by number, and the level ends, always as a win, when the tutorial reports its end. The wall's fall
// is not handled, nothing is reported and no quest is settled; the win marks the tutorial done, pays its
// rewards and marks the played sub-chapter finished.
#pragma once

#include <memory>
#include <vector>

#include "battle/flow/level_manager.h"
#include "config/game_resource.h"
#include "config/sub_chapter_wave_data_config.h"

namespace emberwall {

class TutorialLevelManager : public LevelManager {
 public:
  void Init() override;
  void CleanUp() override { RemoveEventListeners(); }
  void LoadSubChapter(int wave) override;
  void EndLevel(ELevelStatus status) override;
  ember::Task<> EndLevelAsync() override;

  // Starts wave `waveId` of the sub-chapter and posts NextWave a moment later.
  void SpawnEnemyWave(int waveId);
  // Sub-chapter 1 marks the first tutorial done with its rewards, 2 the second; either way the sub-chapter
  // is finished and the save written.
  void SetWinResult();

  const EnemyWaveDataConfig* WaveDataConfig() const { return waveDataConfig; }
  const SubChapterWaveDataConfig* SubChapterConfig() const { return subChapterDataConfig; }
  int CurrentSubChapter() const { return currentSubChapter; }

 protected:
  void Start() override { bossWave = 0; }

 private:
  ember::Task<> PostEventAsync(const EnemyWaveDataConfig* wave);

  int currentChapter = 0;
  int currentSubChapter = 0;
  const SubChapterWaveDataConfig* subChapterDataConfig = nullptr;
  const EnemyWaveDataConfig* waveDataConfig = nullptr;
  std::shared_ptr<GameResourceList> endGameRewards = std::make_shared<GameResourceList>();

  DESCRIBE(TutorialLevelManager, LevelManager)
};

}  // namespace emberwall
