// QuestManager is the one door to quests, achievements and the enemy codex. The rest of the game reports
// what the player did (spins, kills, waves, recruits, upgrades, ads watched) through the four Notify
// operations; the quest screen and the codex claim through it; the lobby's red dots read its queries and
// follow its events. It lives on the persistent start-up object and is initialised once, after the save is
// in place and before the clock service starts.
//
// A report with `save_data` false asks for no save: inside a run the end-of-level save writes it.
#pragma once

#include <memory>
#include <string>

#include "config/quest_enums.h"
#include "engine/core/event.h"
#include "foundation/date_time.h"
#include "foundation/game_events.h"
#include "foundation/singleton.h"
#include "lobby/quests/achievement_manager.h"
#include "lobby/quests/daily_quest_manager.h"
#include "lobby/quests/enemy_slain_progress_manager.h"
#include "lobby/quests/quest_tables.h"
#include "lobby/quests/weekly_quest_manager.h"
#include "player/quest_progress.h"

namespace emberwall {

class QuestHost;

class QuestManager : public Singleton<QuestManager>, public QuestProgress {
 public:
  ~QuestManager() override;

  // Raised synchronously, after the records changed; each bool says whether a reward waits.
  static ember::Event<bool>& OnQuestUpdated();
  static ember::Event<bool>& OnDailyQuestUpdated();
  static ember::Event<>& OnDailyQuestRefreshed();
  static ember::Event<>& OnClaimedDailyQuestReward();
  static ember::Event<bool>& OnWeeklyQuestUpdated();
  static ember::Event<>& OnWeeklyQuestRefreshed();
  static ember::Event<>& OnClaimedWeeklyQuestReward();
  static ember::Event<bool>& OnAchievementUpdated();
  static ember::Event<bool, const std::string&>& OnEnemySlainProgressUpdated();
  // Raised by the codex's claim-all.
  static ember::Event<bool, const std::string&>& OnClaimedEnemyProgressRewards();

  // The tables and the game's services; before Init.
  void Bind(std::shared_ptr<const QuestTables> tables, std::shared_ptr<QuestHost> host);
  // Rebuilds a daily or weekly board whose day or week has passed, loads every family and follows the
  // clock's new-day and new-week events.
  void Init() override;

  // ---- Progress reports: `amount` is what the player did, never negative
  // -----------------------------------
  void NotifyDailyQuest(EDailyQuestTarget target, int amount, bool save_data) override;
  void NotifyWeeklyQuest(EWeeklyQuestTarget target, int amount, bool save_data) override;
  void NotifyAchievement(EAchievementTarget target, int amount, bool save_data) override;
  void NotifyEnemySlainProgress(const std::string& enemy_id, int kills, bool save_data) override;
  // Brings the quests that measure where the player stands (logged in today, login days of the week, the
  // player's level, the artifacts' and the Mythic heroes' levels added up) up to the host's standing. They
  // never go down, so a level reset takes nothing back. Runs at Init, after each new day or week, on every
  // hero or artifact change and after a level-up.
  void ReportStanding(bool save_data);

  // ---- Claims
  // ------------------------------------------------------------------------------------------------ A daily
  // or weekly quest pays its row's points, never resources; the screen pays a milestone's rewards.
  void TryClaimDailyQuestReward(const std::shared_ptr<DailyQuest>& data, const DailyQuestRow& config);
  void TryClaimDailyQuestProgressReward(const std::shared_ptr<DailyQuestProgressStepData>& step_data);
  void TryClaimWeeklyQuestReward(const std::shared_ptr<WeeklyQuest>& data, const WeeklyQuestRow& config);
  void TryClaimWeeklyQuestProgressReward(const std::shared_ptr<WeeklyQuestProgressStepData>& step_data);
  // Grants the reward of the step being claimed and shows it.
  void TryClaimAchievementReward(const std::shared_ptr<Achievement>& data, const AchievementRow& config);
  QuestRewardList TryClaimFirstDiscoveryEnemyReward(const std::string& id);
  // `step` is the record's current step, whose reward is paid.
  QuestRewardList TryClaimEnemySlainProgressReward(const std::string& enemy_id, int step);
  // Every reward due on the records of these enemies: each first discovery, then each kill step the kills
  // reach, one single claim at a time. Kills are never given back; grants everything at once and saves.
  QuestRewardList ClaimAllEnemyProgressRewards(const std::vector<std::string>& enemy_ids);

  // ---- Red dots and signals
  // ----------------------------------------------------------------------------------
  bool HasUnClaimedQuestReward() const;
  bool HasUnClaimedEnemySlainProgressReward() const;
  void QuestUpdated();
  void EnemySlainProgressUpdated(const std::string& enemy_id);
  // The reward pop-up for what a claim granted.
  void ShowRewardRecap(const QuestRewardList& granted);
  void SetNewDailyQuest(DateTime);
  void SetNewWeeklyQuest(DateTime);

  DailyQuestManager& GetDailyQuestManager() { return dailyQuestManager_; }
  WeeklyQuestManager& GetWeeklyQuestManager() { return weeklyQuestManager_; }
  AchievementManager& GetAchievementManager() { return achievementManager_; }
  EnemySlainProgressManager& GetEnemySlainProgressManager() { return enemySlainProgressManager_; }

 private:
  bool DailyRewardWaits() const;
  bool WeeklyRewardWaits() const;
  QuestHost& Host() const;

  std::shared_ptr<const QuestTables> tables_;
  std::shared_ptr<QuestHost> host_;
  DailyQuestManager dailyQuestManager_;
  WeeklyQuestManager weeklyQuestManager_;
  AchievementManager achievementManager_;
  EnemySlainProgressManager enemySlainProgressManager_;
  // Counts the gems the wallet pays out, wherever the game spends them.
  SignalEvent<ResourceConsumedSignal>::Handle gemsSpent_;
  // A hero unlocked or upgraded, an artifact gained or upgraded: the standing may have risen.
  SignalEvent<HeroUnlockedSignal>::Handle heroUnlocked_;
  SignalEvent<HeroUpgradedSignal>::Handle heroUpgraded_;
  SignalEvent<ArtifactUpdateSignal>::Handle artifactUpdated_;

  DESCRIBE(QuestManager, ember::Component)
};

}  // namespace emberwall
