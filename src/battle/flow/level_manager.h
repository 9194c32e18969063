// LevelManager is the level flow every game mode shares: the coin price of a spin and its step, the wave
// counters, the level's status, the revive offer, the run's result record and the reward multiplier. Each
// mode's flow derives from it and fills in its start, waves, end and result; the base supplies the revive
// offer, the price step, the end's quest and codex settlement, the end-of-level save and the count of
// summoned heroes. One is made per run from the mode's template under "Manager/Level/".
//
// The end runs once: the first end event decides the level, and every later one is ignored.
#pragma once

#include <any>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "battle/flow/flow_enums.h"
#include "battle/flow/level_result.h"
#include "config/game_mode_rule_data_config.h"
#include "config/game_resource.h"
#include "engine/async/task.h"
#include "engine/core/object.h"
#include "engine/core/property.h"
#include "foundation/event_dispatcher.h"
#include "foundation/game_enums.h"
#include "foundation/singleton.h"
#include "platform/analytics.h"

namespace emberwall {

class HeroBase;
class PlayerWallController;
struct EnemyWaveDataConfig;
struct ReviveOption;
struct SubChapterWaveDataConfig;

// What the lobby and the level's screens ask of any level.
class ILevelManager {
 public:
  virtual ~ILevelManager() = default;
  virtual int TotalStages() const = 0;
  virtual void SetTotalStages(int value) = 0;
  virtual void LoadSubChapter(int levelIndex) = 0;
  virtual void EndLevel(ELevelStatus status) = 0;
  virtual void RetryLevel() = 0;
};

class LevelManager : public Singleton<LevelManager>, public ILevelManager {
 public:
  // A localised line: the string table, its key, the English fallback and the "{0}"... arguments.
  struct BannerLine {
    std::string table, key, fallback;
    std::vector<std::string> args;
  };
  // ---- Overridden by the modes -------------------------------------------------------------------------
  int TotalStages() const override { return totalStages; }
  void SetTotalStages(int value) override { totalStages = value; }
  virtual const GameModeRuleDataConfig& GetGameModeRule() const { return gameModeRule; }
  virtual void AddLevelStartAnalyticsFields(ember::platform::AnalyticsFields& fields) const {}
  // The class name of the level manager.
  virtual std::string GetLevelStartAnalyticsKey() const;
  virtual void Begin() {}
  // The price of the next spin.
  virtual int GetSummonPrice() const { return summonPrice->Value(); }
  // What the run's opening banner names (a gate, a floor, a path's stage); none for a level that leaves it
  // to the campaign's stage line.
  virtual std::optional<BannerLine> OpeningBannerLine() const { return std::nullopt; }
  void LoadSubChapter(int levelIndex) override {}
  // Stores the status and starts the end, once: None, or a level that already ended, is ignored.
  void EndLevel(ELevelStatus status) override;
  // The end event of a mode that settles only online: the first event asks for EndLevel through the online
  // check, and every later event is ignored, also while the first one waits for the network. So a gate lost
  // on time cannot become a win by a kill that lands while the no-internet notice shows.
  void RequestEndLevelOnline(ELevelStatus status);
  // The status the first end event asked for; None before it.
  ELevelStatus RequestedEndStatus() const { return requestedEndStatus_; }
  // The end's steps after the status is set; the base waits 1 s of game time.
  virtual ember::Task<> EndLevelAsync();
  void RetryLevel() override {}
  virtual void SetNextWave() {}
  virtual void SetPassedWave() {}
  virtual void NextWave() {}
  virtual void NextProfileWave() {}
  virtual void OnSummon() {}
  // The run's coins cover the next spin's price.
  virtual bool IsEnoughCoinsToSummon() const;
  // Adds the amount to the slain count of the enemy in the result.
  virtual void StoreEnemyCodexData(const std::string& enemyId, int amount);
  // The end-of-level settlement of the quests and the codex from the result.
  virtual void SetLevelResult();
  // The wall fell.
  virtual void Lose() {}

  // ---- Shared ------------------------------------------------------------------------------------------
  // After each paid spin.
  void IncreaseSummoningCost();
  // False for None or once the level has ended; otherwise stores the status.
  bool TrySetEndLevelStatus(ELevelStatus status);
  std::optional<ReviveOption> TryGetCurrentReviveOption() const;
  // Opens the revive offer for the next revive and pauses; true when it is open (also when it already was).
  bool TryShowReviveOption();
  void ConfirmReviveUsed();
  void CancelReviveOption() { isShowingReviveOption = false; }
  void ResetReviveState();
  // The immediate save once the level has a status.
  void SaveEndLevelUserData();
  void AddPlayTimeAnalyticsField(ember::platform::AnalyticsFields& fields) const;
  // The SummonHero payload: one hero, or every hero now on the board.
  void TrackSummonedLegion(const std::any& payload);
  void TrackSummonedHero(HeroBase* hero);

  // ---- Reading -----------------------------------------------------------------------------------------
  // The wall the level found in the scene; empty without one. Enemies walk to it.
  ember::Ref<PlayerWallController> playerWall;
  PlayerWallController* PlayerWall() const;
  // Pays the level's end rewards the first time it is asked, and only then: every way out of the win and lose
  // screens (a button, the bonus ad, the pause screen, quitting) goes through here. False once paid.
  bool GrantUnpaidRewards(const GameResourceList& rewards);
  bool AreRewardsGranted() const { return rewardsGranted; }

  ember::Property<int>& SummonPrice() { return *summonPrice; }
  ELevelStatus LevelStatus() const { return levelStatus; }
  bool IsEndgame() const { return levelStatus != ELevelStatus::None; }
  LevelResult& GetLevelResult() { return *levelResult; }
  const std::shared_ptr<LevelResult>& SharedLevelResult() const { return levelResult; }
  int CurrentWave() const { return currentWave; }
  void SetCurrentWave(int wave) { currentWave = wave; }
  int TotalWave() const { return totalWave; }
  virtual bool IsFinalWave() const { return isFinalWave; }
  int CurrentStageIndex() const { return currentStageIndex; }
  void SetCurrentStageIndex(int index) { currentStageIndex = index; }
  int BossWave() const { return bossWave; }
  void SetBossWave(int value) { bossWave = value; }
  int BossSlainCount() const { return bossSlainCount; }
  int EnemySlainCount() const { return enemySlainCount; }
  int ReviveCount() const { return reviveCount; }
  bool IsRevived() const { return isRevived; }
  void SetRevived(bool value) { isRevived = value; }
  bool IsShowingReviveOption() const { return isShowingReviveOption; }
  float RewardMultiplierOfRun() const { return rewardMultiplier; }
  float TimeDelayShowResult() const { return timeDelayShowResult; }

  // Authored on the template.
  GameModeRuleDataConfig gameModeRule;
  float timeDelayShowResult = 0;
  float delayPostEvent = 0.1f;  // seconds before a wave's events are posted

 protected:
  // Registers a listener on the run's event bus, removed again by RemoveEventListeners.
  void Listen(EventID id, EventDispatcher::Callback callback);
  void RemoveEventListeners();
  // A copy of the sub-chapter's row for `wave` (the spawner writes the run's timings into it), with totalWave
  // set to the sub-chapter's waves; null, changing nothing, when the sub-chapter or the row is missing.
  std::shared_ptr<EnemyWaveDataConfig> CopySubChapterWave(const SubChapterWaveDataConfig* subChapter,
                                                          int wave);

  std::shared_ptr<ember::Property<int>> summonPrice = std::make_shared<ember::Property<int>>(0);
  std::shared_ptr<LevelResult> levelResult = std::make_shared<LevelResult>();
  ELevelStatus levelStatus = ELevelStatus::None;
  bool rewardsGranted = false;
  int totalStages = 0;
  int currentStageIndex = 0;
  int currentWave = 0;
  int totalWave = 0;
  int bossWave = 0;
  int bossSlainCount = 0;
  int summonPriceIncrease = 0;
  bool isRevived = false;
  int reviveCount = 0;
  bool isShowingReviveOption = false;
  bool isFinalWave = false;
  float rewardMultiplier = 1;
  int enemySlainCount = 0;
  std::set<ember::Ref<HeroBase>> trackedSummonedHeroes;

 private:
  void SetEnemyCodexAndQuestResult();
  ELevelStatus requestedEndStatus_ = ELevelStatus::None;
  std::vector<std::pair<EventID, EventDispatcher::Handle>> listeners_;

  DESCRIBE(LevelManager, ember::Component, gameModeRule, timeDelayShowResult, delayPostEvent)
};

}  // namespace emberwall
