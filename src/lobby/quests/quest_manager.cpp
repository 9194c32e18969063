#include "lobby/quests/quest_manager.h"

#include <stdexcept>
#include <utility>

#include "lobby/quests/quest_host.h"
#include "player/enemy_codex_data.h"
#include "player/user_achievement_data.h"
#include "player/user_daily_quest_data.h"
#include "player/user_login_service.h"
#include "player/user_weekly_quest_data.h"

namespace emberwall {

ember::Event<bool>& QuestManager::OnQuestUpdated() {
  static ember::Event<bool> event;
  return event;
}
ember::Event<bool>& QuestManager::OnDailyQuestUpdated() {
  static ember::Event<bool> event;
  return event;
}
ember::Event<>& QuestManager::OnDailyQuestRefreshed() {
  static ember::Event<> event;
  return event;
}
ember::Event<>& QuestManager::OnClaimedDailyQuestReward() {
  static ember::Event<> event;
  return event;
}
ember::Event<bool>& QuestManager::OnWeeklyQuestUpdated() {
  static ember::Event<bool> event;
  return event;
}
ember::Event<>& QuestManager::OnWeeklyQuestRefreshed() {
  static ember::Event<> event;
  return event;
}
ember::Event<>& QuestManager::OnClaimedWeeklyQuestReward() {
  static ember::Event<> event;
  return event;
}
ember::Event<bool>& QuestManager::OnAchievementUpdated() {
  static ember::Event<bool> event;
  return event;
}
ember::Event<bool, const std::string&>& QuestManager::OnEnemySlainProgressUpdated() {
  static ember::Event<bool, const std::string&> event;
  return event;
}
ember::Event<bool, const std::string&>& QuestManager::OnClaimedEnemyProgressRewards() {
  static ember::Event<bool, const std::string&> event;
  return event;
}

void QuestManager::Bind(std::shared_ptr<const QuestTables> tables, std::shared_ptr<QuestHost> host) {
  tables_ = std::move(tables);
  host_ = std::move(host);
  dailyQuestManager_.Bind(tables_, host_);
  weeklyQuestManager_.Bind(tables_, host_);
  achievementManager_.Bind(tables_, host_);
  enemySlainProgressManager_.Bind(tables_, host_);
}

QuestHost& QuestManager::Host() const {
  if (!host_ || !tables_) throw std::logic_error("QuestManager: Bind the tables and the game before Init");
  return *host_;
}

void QuestManager::Init() {
  Host();
  dailyQuestManager_.Init();
  OnDailyQuestRefreshed().Add(ember::Lifetime(*this), [this] { dailyQuestManager_.Reset(); });
  weeklyQuestManager_.Init();
  OnWeeklyQuestRefreshed().Add(ember::Lifetime(*this), [this] { weeklyQuestManager_.Reset(); });
  achievementManager_.Init();
  enemySlainProgressManager_.Init();
  UserLoginService::OnNewUtcWeek(ember::Lifetime(*this), [this](DateTime at) { SetNewWeeklyQuest(at); });
  UserLoginService::OnNewUtcDay(ember::Lifetime(*this), [this](DateTime at) { SetNewDailyQuest(at); });
  // Gems spent anywhere count for their achievement; the charge that spent them asks for the save.
  if (gemsSpent_) GameEvents::OnResourceConsumed().Remove(gemsSpent_);
  gemsSpent_ = GameEvents::OnResourceConsumed().Add([this](const ResourceConsumedSignal& spent) {
    if (spent.resourceType == EResourceType::Gem)
      NotifyAchievement(EAchievementTarget::SpendGem, spent.amount.ToInt(), false);
  });
}

QuestManager::~QuestManager() {
  if (gemsSpent_) GameEvents::OnResourceConsumed().Remove(gemsSpent_);
}

void QuestManager::NotifyDailyQuest(EDailyQuestTarget target, int amount, bool save_data) {
  dailyQuestManager_.NotifyQuest(target, amount);
  QuestUpdated();
  if (save_data) Host().MarkDirty("NotifyDailyQuest");
}

void QuestManager::NotifyWeeklyQuest(EWeeklyQuestTarget target, int amount, bool save_data) {
  weeklyQuestManager_.NotifyQuest(target, amount);
  QuestUpdated();
  if (save_data) Host().MarkDirty("NotifyWeeklyQuest");
}

void QuestManager::NotifyAchievement(EAchievementTarget target, int amount, bool save_data) {
  achievementManager_.NotifyAchievement(target, amount);
  QuestUpdated();
  if (save_data) Host().MarkDirty("NotifyAchievement");
}

void QuestManager::NotifyEnemySlainProgress(const std::string& enemy_id, int kills, bool save_data) {
  enemySlainProgressManager_.NotifyEnemySlainProgress(enemy_id, kills);
  if (save_data) Host().MarkDirty("NotifyEnemySlainProgress");
}

bool QuestManager::DailyRewardWaits() const {
  return dailyQuestManager_.HasUnclaimedQuest() || dailyQuestManager_.HasUnClaimedProgressReward();
}

bool QuestManager::WeeklyRewardWaits() const {
  return weeklyQuestManager_.HasUnclaimedQuest() || weeklyQuestManager_.HasUnClaimedProgressReward();
}

void QuestManager::TryClaimDailyQuestReward(const std::shared_ptr<DailyQuest>& data,
                                            const DailyQuestRow& config) {
  dailyQuestManager_.TryClaimDailyQuestReward(data, config.point);
  Host().MarkDirty("TryClaimDailyQuestReward");
  OnDailyQuestUpdated().Invoke(DailyRewardWaits());
  OnClaimedDailyQuestReward().Invoke();
  QuestUpdated();
}

void QuestManager::TryClaimDailyQuestProgressReward(
    const std::shared_ptr<DailyQuestProgressStepData>& step_data) {
  dailyQuestManager_.TryClaimProgressReward(step_data);
  Host().MarkDirty("TryClaimDailyQuestProgressReward");
  OnDailyQuestUpdated().Invoke(DailyRewardWaits());
  QuestUpdated();
}

void QuestManager::TryClaimWeeklyQuestReward(const std::shared_ptr<WeeklyQuest>& data,
                                             const WeeklyQuestRow& config) {
  weeklyQuestManager_.TryClaimWeeklyQuestReward(data, config.point);
  OnWeeklyQuestUpdated().Invoke(WeeklyRewardWaits());
  OnClaimedWeeklyQuestReward().Invoke();
  Host().MarkDirty("TryClaimWeeklyQuestReward");
  QuestUpdated();
}

void QuestManager::TryClaimWeeklyQuestProgressReward(
    const std::shared_ptr<WeeklyQuestProgressStepData>& step_data) {
  weeklyQuestManager_.TryClaimProgressReward(step_data);
  OnWeeklyQuestUpdated().Invoke(WeeklyRewardWaits());
  Host().MarkDirty("TryClaimWeeklyQuestProgressReward");
  QuestUpdated();
}

void QuestManager::TryClaimAchievementReward(const std::shared_ptr<Achievement>& data,
                                             const AchievementRow& config) {
  QuestReward reward = data ? config.GetStepReward(data->step) : nullptr;
  achievementManager_.TryClaimAchievementReward(data, config);
  QuestRewardList granted = Host().AddGameResource({reward});
  Host().MarkDirty("TryClaimAchievementReward");
  Host().ShowRewardRecap(granted);
  OnAchievementUpdated().Invoke(achievementManager_.HasUnClaimedReward());
  QuestUpdated();
}

QuestRewardList QuestManager::TryClaimFirstDiscoveryEnemyReward(const std::string& id) {
  QuestReward reward = tables_->GetFirstDiscoverReward(id);
  enemySlainProgressManager_.TryClaimFirstDiscoveryEnemyReward(id);
  QuestRewardList granted = Host().AddGameResource({reward});
  Host().MarkDirty("TryClaimFirstDiscoveryEnemyReward");
  return granted;
}

QuestRewardList QuestManager::TryClaimEnemySlainProgressReward(const std::string& enemy_id, int step) {
  QuestReward reward = tables_->GetProgressReward(enemy_id, step);
  enemySlainProgressManager_.TryClaimEnemySlainProgressReward(enemy_id);
  QuestRewardList granted = Host().AddGameResource({reward});
  Host().MarkDirty("TryClaimEnemySlainProgressReward");
  return granted;
}

QuestRewardList QuestManager::ClaimAllEnemyProgressRewards(const std::vector<std::string>& enemy_ids) {
  QuestRewardList rewards;
  EnemyCodexData& codex = Host().CodexData();
  for (const std::string& id : enemy_ids) {
    std::shared_ptr<EnemySlainProgress> record = codex.GetEnemySlainProgressById(id);
    if (!record) continue;
    if (record->isFirstDiscover) {
      if (QuestReward reward = tables_->GetFirstDiscoverReward(id)) rewards.push_back(reward);
      enemySlainProgressManager_.TryClaimFirstDiscoveryEnemyReward(id);
    }
    // Each pass pays one step and moves one on (or closes the last), so the walk ends within the ladder.
    while (record->IsStatus(EQuestStatus::Completed) && tables_->GetSlainTargetAmount(id, record->step) > 0) {
      if (QuestReward reward = tables_->GetProgressReward(id, record->step)) rewards.push_back(reward);
      enemySlainProgressManager_.TryClaimEnemySlainProgressReward(id);
    }
  }
  QuestRewardList granted = Host().AddGameResource(rewards);
  Host().MarkDirty("ClaimEnemyProgressRewards");
  OnClaimedEnemyProgressRewards().Invoke(true, "");
  return granted;
}

bool QuestManager::HasUnClaimedQuestReward() const {
  return DailyRewardWaits() || WeeklyRewardWaits() || achievementManager_.HasUnClaimedReward();
}

bool QuestManager::HasUnClaimedEnemySlainProgressReward() const {
  return enemySlainProgressManager_.HasUnClaimedReward();
}

void QuestManager::QuestUpdated() {
  if (OnQuestUpdated().Count() > 0) OnQuestUpdated().Invoke(HasUnClaimedQuestReward());
}

void QuestManager::ShowRewardRecap(const QuestRewardList& granted) { Host().ShowRewardRecap(granted); }

void QuestManager::EnemySlainProgressUpdated(const std::string& enemy_id) {
  if (OnEnemySlainProgressUpdated().Count() > 0) {
    OnEnemySlainProgressUpdated().Invoke(HasUnClaimedEnemySlainProgressReward(), enemy_id);
  }
}

void QuestManager::SetNewDailyQuest(DateTime) {
  dailyQuestManager_.SetNewDailyQuest();
  OnDailyQuestRefreshed().Invoke();
  Host().MarkDirty("SetNewDailyQuest");
}

void QuestManager::SetNewWeeklyQuest(DateTime) {
  weeklyQuestManager_.SetNewWeeklyQuest();
  OnWeeklyQuestRefreshed().Invoke();
  Host().MarkDirty("SetNewWeeklyQuest");
}

}  // namespace emberwall
