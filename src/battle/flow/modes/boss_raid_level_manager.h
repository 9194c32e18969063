// The level flow of a boss raid: the week's raid boss at the chosen stage, fought by the heroes picked in the
// selection rounds. There are no waves: the fight begins when the picks are summoned, and ends when the boss
// falls (a win) or the wall does with no revive taken (a loss). The end settles only online. It pays every
// damage milestone of the stage that this attempt's share of the boss's hit points passes for the first time.
//
// A raid that began before a weekly reset is paid against the best it knew at its start, and its result
// stays out of the new week's record, whose lower stages the player has yet to earn.
#pragma once

#include <memory>

#include "battle/flow/level_manager.h"
#include "config/game_resource.h"

namespace emberwall {

class BossRaidData;
class BossRaidGlobalDataConfig;

class BossRaidLevelManager : public LevelManager {
 public:
  float timeDelayShowWinResult = 1;   // real seconds before the win screen
  float timeDelayShowLoseResult = 1;  // real seconds before the lose screen

  void Init() override;
  void CleanUp() override;
  void AddLevelStartAnalyticsFields(ember::platform::AnalyticsFields& fields) const override;
  // The week's raid boss comes out.
  void Begin() override;
  std::optional<BannerLine> OpeningBannerLine() const override;
  // A raid's kills count for neither the codex nor the slain quests.
  void StoreEnemyCodexData(const std::string& enemyId, int amount) override {}
  void Lose() override;
  ember::Task<> EndLevelAsync() override;

  int GetChapterId() const { return _selectedStage; }
  // 100 on a win; else the share of the raid boss's hit points taken, floored, 0 without a boss.
  int GetBossDamagePercent() const;
  // The same share unfloored, in percent: what a board took to a fraction of a point.
  double GetBossDamageShare() const;
  // The stage's milestones passed from the best known at the start to `currentDamagePercent`.
  void DetermineRewards(int currentDamagePercent);
  void SaveBossRaidProgress(int bossDamagePercent);
  const GameResourceList& EndGameRewards() const { return *_endGameRewards; }
  int PreviousBest() const { return _previousBest; }
  // The share of the boss this raid took, as its end settled it; -1 before the end.
  int SettledDamagePercent() const { return _settledPercent; }
  // That share unfloored, in percent; -1 before the end.
  double SettledDamageShare() const { return _settledShare; }

  DESCRIBE(BossRaidLevelManager, LevelManager, timeDelayShowWinResult, timeDelayShowLoseResult)

 private:
  static BossRaidData* Save();
  static const BossRaidGlobalDataConfig* Table();
  // Whether the save's week is still the one this raid began in.
  bool SameWeek() const;
  ember::Task<> ShowResultAsync(bool win);

  int _selectedStage = 1;
  int _previousBest = 0;  // the stage's best damage when the raid began
  int _weekOfStart = -1;  // the save's weekly reset day when the raid began
  int _settledPercent = -1;
  double _settledShare = -1;
  std::shared_ptr<GameResourceList> _endGameRewards = std::make_shared<GameResourceList>();
};

}  // namespace emberwall
