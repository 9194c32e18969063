/*
 * Routes progress reports, claims and clock events to the four quest families, then raises events
 * and asks the host to save. Bind hands the same tables and host to each family, and Init loads
 * them before subscribing to the clock and game signals. Counted reports go straight to a family,
 * while standing values such as the player's level are first turned into the increase still owed.
 * Claims look up or pass on the reward data and change the records before listeners hear of it.
 */
#include "lobby/quests/quest_manager.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "lobby/quests/quest_host.h"
#include "player/enemy_codex_data.h"
#include "player/user_achievement_data.h"
#include "player/user_daily_quest_data.h"
#include "player/user_login_service.h"
#include "player/user_weekly_quest_data.h"

namespace emberwall {
namespace {

// How far the first unclaimed record of the target is below `reached`; 0 without one. Records of one target
// hear the same reports, so the first stands for all.
template <typename Record, typename Target>
int GapTo(const std::vector<std::shared_ptr<Record>>& records, Target target, int reached) {
  // With reached 7 and progress 5 the gap is 2. With progress 9 it is 0 rather than -2, so a
  // standing that fell never produces a negative report.
  for (const auto& record : records) {
    if (!record || record->target != target || record->IsStatus(EQuestStatus::Claimed)) continue;
    return std::max(0, reached - record->currentProgress);
  }
  return 0;
}

// Drops the earlier subscription before adding the new one, so running Init again does not make
// one signal count twice.
template <typename Signal>
void Follow(typename SignalEvent<Signal>::Handle& handle, SignalEvent<Signal>& event,
            std::function<void(Signal)> callback) {
  if (handle) event.Remove(handle);
  handle = event.Add(std::move(callback));
}

template <typename Signal>
void Unfollow(const typename SignalEvent<Signal>::Handle& handle, SignalEvent<Signal>& event) {
  if (handle) event.Remove(handle);
}

}  // namespace

namespace {
// The comma expression turns the registration into a bool initialiser, so it runs during static
// initialisation. The callback looks the manager up each time it is called, so registering needs
// no instance yet.
[[maybe_unused]] const bool kAnswersQuestProgress =
    (QuestProgress::Provider::Provide([]() -> QuestProgress* { return QuestManager::Find(); }), true);
}  // namespace

// Each event accessor here holds a function-local static, built on first use and shared by the
// whole program. Listeners can therefore subscribe before a manager exists, and their event does
// not go away with it.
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
  // The parameters have been moved from by now, so the families must be given the members.
  dailyQuestManager_.Bind(tables_, host_);
  weeklyQuestManager_.Bind(tables_, host_);
  achievementManager_.Bind(tables_, host_);
  enemySlainProgressManager_.Bind(tables_, host_);
}

// Doubles as the check that Bind has run: it throws when either the tables or the host is missing,
// even for callers that need only one of them.
QuestHost& QuestManager::Host() const {
  if (!host_ || !tables_) throw std::logic_error("QuestManager: Bind the tables and the game before Init");
  return *host_;
}

void QuestManager::Init() {
  // Called for its check alone, so an unbound manager fails here before any family touches its
  // host.
  Host();
  dailyQuestManager_.Init();
  // The new board's login quest is counted before the screens redraw it; the rebuild's save writes it.
  OnDailyQuestRefreshed().Add(ember::Lifetime(*this), [this] {
    // Reset must come before the report: the gap is measured on the subject's quests, which are
    // the old board's until the reload.
    dailyQuestManager_.Reset();
    ReportStanding(false);
  });
  weeklyQuestManager_.Init();
  OnWeeklyQuestRefreshed().Add(ember::Lifetime(*this), [this] {
    weeklyQuestManager_.Reset();
    // Passing false leaves the save to SetNewWeeklyQuest, which asks for it after the event has
    // been raised.
    ReportStanding(false);
  });
  achievementManager_.Init();
  enemySlainProgressManager_.Init();
  UserLoginService::OnNewUtcWeek(ember::Lifetime(*this), [this](DateTime at) { SetNewWeeklyQuest(at); });
  UserLoginService::OnNewUtcDay(ember::Lifetime(*this), [this](DateTime at) { SetNewDailyQuest(at); });
  // Gems spent anywhere count for their achievement; the charge that spent them asks for the save.
  Follow<ResourceConsumedSignal>(
      gemsSpent_, GameEvents::OnResourceConsumed(), [this](const ResourceConsumedSignal& spent) {
        if (spent.resourceType == EResourceType::Gem)
          NotifyAchievement(EAchievementTarget::SpendGem, spent.amount.ToInt(), false);
      });
  // These signals carry no amount that is used. Each one makes ReportStanding read the totals
  // afresh, so a repeated signal with unchanged totals finds no gap and counts nothing.
  Follow<HeroUnlockedSignal>(heroUnlocked_, GameEvents::OnHeroUnlocked(),
                             [this](const HeroUnlockedSignal&) { ReportStanding(true); });
  Follow<HeroUpgradedSignal>(heroUpgraded_, GameEvents::OnHeroUpgraded(),
                             [this](const HeroUpgradedSignal&) { ReportStanding(true); });
  Follow<ArtifactUpdateSignal>(artifactUpdated_, GameEvents::OnArtifactUpdate(),
                               [this](const ArtifactUpdateSignal&) { ReportStanding(true); });
  // Comes last because it measures against the records of the daily, weekly and achievement
  // families, which must be loaded by then. It picks up whatever changed before the signals were
  // followed.
  ReportStanding(true);
}

// The four game signals hold callbacks with a raw pointer to this object, so they must be removed
// by handle. The clock and refresh subscriptions were given a Lifetime instead.
QuestManager::~QuestManager() {
  Unfollow(gemsSpent_, GameEvents::OnResourceConsumed());
  Unfollow(heroUnlocked_, GameEvents::OnHeroUnlocked());
  Unfollow(heroUpgraded_, GameEvents::OnHeroUpgraded());
  Unfollow(artifactUpdated_, GameEvents::OnArtifactUpdate());
}

void QuestManager::NotifyDailyQuest(EDailyQuestTarget target, int amount, bool save_data) {
  dailyQuestManager_.NotifyQuest(target, amount);
  // Follows the record change, so listeners get a flag that already reflects this report.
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

// Unlike the other three reports, this one raises no event. Callers that want the codex listeners
// told use EnemySlainProgressUpdated.
void QuestManager::NotifyEnemySlainProgress(const std::string& enemy_id, int kills, bool save_data) {
  enemySlainProgressManager_.NotifyEnemySlainProgress(enemy_id, kills);
  if (save_data) Host().MarkDirty("NotifyEnemySlainProgress");
}

void QuestManager::ReportStanding(bool save_data) {
  // Before Bind this returns quietly, where Host() would throw.
  if (!host_ || !tables_) return;
  // The standing holds absolute values, but the records take increments. For a player at level 12
  // whose record stands at 10, the report is 2; at level 8 it is nothing. A gap of 0 skips the
  // report altogether, so there is no event and no save request.
  const QuestStanding now = host_->Standing();
  // The game is running, so today is a login day.
  if (int gap = GapTo(dailyQuestManager_.Subject().quests, EDailyQuestTarget::Login, 1))
    NotifyDailyQuest(EDailyQuestTarget::Login, gap, save_data);
  // On the third login day of the week, a quest standing at 2 is owed 1. A second call on the same
  // day finds 3 against 3 and reports nothing.
  if (int gap = GapTo(weeklyQuestManager_.Subject().quests, EWeeklyQuestTarget::Login, now.loginDaysThisWeek))
    NotifyWeeklyQuest(EWeeklyQuestTarget::Login, gap, save_data);
  const std::pair<EAchievementTarget, int> reached[] = {
      {EAchievementTarget::ReachPlayerLevel, now.playerLevel},
      {EAchievementTarget::ReachTotalArtifactLevel, now.totalArtifactLevel},
      {EAchievementTarget::ReachTotalMythicLegionLevel, now.totalMythicLevel}};
  for (const auto& [target, value] : reached) {
    if (int gap = GapTo(achievementManager_.Achievements(), target, value))
      NotifyAchievement(target, gap, save_data);
  }
}

bool QuestManager::DailyRewardWaits() const {
  return dailyQuestManager_.HasUnclaimedQuest() || dailyQuestManager_.HasUnClaimedProgressReward();
}

bool QuestManager::WeeklyRewardWaits() const {
  return weeklyQuestManager_.HasUnclaimedQuest() || weeklyQuestManager_.HasUnClaimedProgressReward();
}

void QuestManager::TryClaimDailyQuestReward(const std::shared_ptr<DailyQuest>& data,
                                            const DailyQuestRow& config) {
  // Only the row's points are passed on, so the caller has to supply the row that belongs to this
  // quest.
  dailyQuestManager_.TryClaimDailyQuestReward(data, config.point);
  Host().MarkDirty("TryClaimDailyQuestReward");
  // The flag is worked out after the claim. It can stay true because another quest is Completed or
  // because a point milestone can be claimed.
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
  // Read before the claim so that the reward belongs to the step as it stood, whatever the claim
  // does to the record. Null data gives a null reward, which grants nothing.
  QuestReward reward = data ? config.GetStepReward(data->step) : nullptr;
  achievementManager_.TryClaimAchievementReward(data, config);
  QuestRewardList granted = Host().AddGameResource({reward});
  Host().MarkDirty("TryClaimAchievementReward");
  Host().ShowRewardRecap(granted);
  OnAchievementUpdated().Invoke(achievementManager_.HasUnClaimedReward());
  QuestUpdated();
}

// Shows nothing and raises no event. The granted list goes back to the caller, who can pass it to
// ShowRewardRecap.
QuestRewardList QuestManager::TryClaimFirstDiscoveryEnemyReward(const std::string& id) {
  QuestReward reward = tables_->GetFirstDiscoverReward(id);
  enemySlainProgressManager_.TryClaimFirstDiscoveryEnemyReward(id);
  QuestRewardList granted = Host().AddGameResource({reward});
  Host().MarkDirty("TryClaimFirstDiscoveryEnemyReward");
  return granted;
}

QuestRewardList QuestManager::TryClaimEnemySlainProgressReward(const std::string& enemy_id, int step) {
  QuestReward reward = tables_->GetProgressReward(enemy_id, step);
  // Advances the record's step, or closes the record on the last one. A caller claiming again has
  // to read the new step first.
  enemySlainProgressManager_.TryClaimEnemySlainProgressReward(enemy_id);
  QuestRewardList granted = Host().AddGameResource({reward});
  Host().MarkDirty("TryClaimEnemySlainProgressReward");
  return granted;
}

// Rewards are gathered across all the ids and granted in one call, so the caller gets a single
// list to show. Ids without a record are skipped. Listing an id twice adds no further kill steps,
// because the loop for it ran until the record stopped qualifying.
QuestRewardList QuestManager::ClaimAllEnemyProgressRewards(const std::vector<std::string>& enemy_ids) {
  QuestRewardList rewards;
  EnemyCodexData& codex = Host().CodexData();
  for (const std::string& id : enemy_ids) {
    std::shared_ptr<EnemySlainProgress> record = codex.GetEnemySlainProgressById(id);
    if (!record) continue;
    if (record->isFirstDiscover) {
      // A table without a discovery reward adds nothing to the list, yet the claim below still
      // clears the flag.
      if (QuestReward reward = tables_->GetFirstDiscoverReward(id)) rewards.push_back(reward);
      enemySlainProgressManager_.TryClaimFirstDiscoveryEnemyReward(id);
    }
    // Each pass pays one step and moves one on (or closes the last), so the walk ends within the ladder.
    while (record->IsStatus(EQuestStatus::Completed) && tables_->GetSlainTargetAmount(id, record->step) > 0) {
      // The reward has to be read before the claim, which moves record->step. With targets 50, 100
      // and 200 and 120 kills, the passes pay steps 0 and 1 and stop at step 2, which is
      // InProgress.
      if (QuestReward reward = tables_->GetProgressReward(id, record->step)) rewards.push_back(reward);
      enemySlainProgressManager_.TryClaimEnemySlainProgressReward(id);
    }
  }
  // Also runs with an empty list: the save request and the event below happen even when nothing
  // was due.
  QuestRewardList granted = Host().AddGameResource(rewards);
  Host().MarkDirty("ClaimEnemyProgressRewards");
  OnClaimedEnemyProgressRewards().Invoke(true, "");
  return granted;
}

// Codex rewards are left out; HasUnClaimedEnemySlainProgressReward answers for those.
bool QuestManager::HasUnClaimedQuestReward() const {
  return DailyRewardWaits() || WeeklyRewardWaits() || achievementManager_.HasUnClaimedReward();
}

bool QuestManager::HasUnClaimedEnemySlainProgressReward() const {
  return enemySlainProgressManager_.HasUnClaimedReward();
}

void QuestManager::QuestUpdated() {
  // Working out the flag can walk the quests of both boards and query the achievements, so it is
  // skipped while nobody listens. Reports can come often.
  if (OnQuestUpdated().Count() > 0) OnQuestUpdated().Invoke(HasUnClaimedQuestReward());
}

void QuestManager::ShowRewardRecap(const QuestRewardList& granted) { Host().ShowRewardRecap(granted); }

void QuestManager::EnemySlainProgressUpdated(const std::string& enemy_id) {
  if (OnEnemySlainProgressUpdated().Count() > 0) {
    // The flag covers the whole codex, while the id names the enemy whose progress changed.
    OnEnemySlainProgressUpdated().Invoke(HasUnClaimedEnemySlainProgressReward(), enemy_id);
  }
}

void QuestManager::SetNewDailyQuest(DateTime) {
  dailyQuestManager_.SetNewDailyQuest();
  // The listener added in Init reloads the subject and counts today's login during this call. The
  // save request follows it, so that progress, reported with save_data false, is covered too.
  OnDailyQuestRefreshed().Invoke();
  Host().MarkDirty("SetNewDailyQuest");
}

void QuestManager::SetNewWeeklyQuest(DateTime) {
  weeklyQuestManager_.SetNewWeeklyQuest();
  // Same order as for the day: the reload and the login count happen inside the event, and the
  // save is asked for afterwards.
  OnWeeklyQuestRefreshed().Invoke();
  Host().MarkDirty("SetNewWeeklyQuest");
}

}  // namespace emberwall
