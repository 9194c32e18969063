// InfinityTowerLevelManager is the level flow of an infinity-tower run: a climb without an end. Each floor is
// one wave set drawn from the tower table's pool of the floor's kind (boss on floors ending in 0, elite on
// those ending in 4 or 8, normal otherwise). When a floor's last wave is cleared the tower service offers a
// trade-off, and taking it moves the level on: NextFloor is posted and the next floor's first wave starts.
// The run ends when the wall falls and no revive is taken; the floor reached becomes the tower's record if
// it is the best, written as each floor is reached, so leaving or quitting a climb keeps it. The tower pays
// no end rewards; the waves pay what their rows carry.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "battle/flow/level_manager.h"
#include "config/game_resource.h"
#include "config/sub_chapter_wave_data_config.h"

namespace emberwall {

class InfinityTowerLevelManager : public LevelManager {
 public:
  void Init() override;
  void CleanUp() override;
  void AddLevelStartAnalyticsFields(ember::platform::AnalyticsFields& fields) const override;
  std::string GetLevelStartAnalyticsKey() const override;
  void Begin() override;
  std::optional<BannerLine> OpeningBannerLine() const override;
  void LoadSubChapter(int wave) override;
  void SetNextWave() override { ++currentWave; }
  void NextWave() override;
  ember::Task<> EndLevelAsync() override;
  void Lose() override;

  // Moves to the next floor and loads its first wave; the caller then starts it with NextWave.
  void PendingNextFloor();

  int CurrentFloor() const { return currentFloor; }
  const SubChapterWaveDataConfig* SubChapterConfig() const { return subChapterDataConfig; }
  const EnemyWaveDataConfig* CurrentWaveConfig() const { return waveDataConfig.get(); }
  const std::vector<InGameResource>& WaveRewards() const { return waveRewards; }
  const GameResourceList& EndGameRewards() const { return *endGameRewards; }

 private:
  // The floor's wave set is a row of the tower table, which lives as long as the process.
  ember::Task<> PostWaveEventsAsync(const SubChapterWaveDataConfig* floor, int wave);
  ember::Task<> ShowResultAsync();
  void SendLevelEnd(bool win);

  std::vector<InGameResource> waveRewards;
  const SubChapterWaveDataConfig* subChapterDataConfig = nullptr;
  std::shared_ptr<EnemyWaveDataConfig> waveDataConfig;
  int currentFloor = 1;
  std::shared_ptr<GameResourceList> endGameRewards = std::make_shared<GameResourceList>();

  DESCRIBE(InfinityTowerLevelManager, LevelManager)
};

}  // namespace emberwall
