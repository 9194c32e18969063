/*
 * Pairs the saved achievement records with the table's rows by position, forwards progress to them
 * and finds the row for a claim. A record is one shared object held by the save, the list and the
 * observers, so a change made through one is seen by the others. Bind must come before Init, and
 * Init before the rest.
 */
#include "lobby/quests/achievement_manager.h"

#include <algorithm>
#include <utility>

#include "lobby/quests/quest_host.h"
#include "lobby/quests/quest_tables.h"
#include "player/user_achievement_data.h"

namespace emberwall {

void AchievementSubject::LoadData(UserAchievementData& section, const QuestTables& tables) {
  // List and observers are emptied together, or a second load would register records twice.
  achievements.clear();
  ClearObserver();
  std::size_t rows = tables.achievements.size();
  // With 5 saved records and 3 rows, 3 are kept; with 3 saved and 5 rows, the second loop makes
  // rows 3 and 4.
  std::size_t kept = std::min(section.achievements.size(), rows);
  for (std::size_t i = 0; i < kept; ++i) {
    std::shared_ptr<Achievement> saved = section.achievements[i];
    // An empty slot in the save gets a fresh record, so the list never holds null from here.
    if (!saved) {
      saved = std::make_shared<Achievement>();
      saved->Init(tables.achievements[i].id, tables.achievements[i].target);
    }
    AddAchievement(std::move(saved));
  }
  for (std::size_t i = kept; i < rows; ++i) {
    auto made = std::make_shared<Achievement>();
    made->Init(tables.achievements[i].id, tables.achievements[i].target);
    AddAchievement(std::move(made));
  }
  section.achievements = achievements;
}

void AchievementSubject::AddAchievement(std::shared_ptr<Achievement> achievement) {
  // This copies the pointer; the move below would leave it null if it came first.
  achievements.push_back(achievement);
  AddObserver(std::move(achievement));
}

std::shared_ptr<Achievement> AchievementSubject::GetAchievement(EAchievementTarget target) const {
  for (const auto& achievement : achievements) {
    if (achievement->target == target) return achievement;
  }
  return nullptr;
}

void AchievementManager::Bind(std::shared_ptr<const QuestTables> tables, std::shared_ptr<QuestHost> host) {
  tables_ = std::move(tables);
  host_ = std::move(host);
}

void AchievementManager::Init() { achievementSubject_.LoadData(host_->AchievementData(), *tables_); }

void AchievementManager::NotifyAchievement(EAchievementTarget target, int amount) {
  std::shared_ptr<Achievement> first = achievementSubject_.GetAchievement(target);
  if (!first) return;
  achievementSubject_.Notify(target, amount, tables_->GetAchievementTargetAmount(target, first->step));
}

void AchievementManager::TryClaimAchievementReward(const std::shared_ptr<Achievement>& data,
                                                   const AchievementRow& config) {
  host_->AchievementData().TryClaimAchievementReward(
      data, config.GetLastStep(), [&](int step) { return config.GetStepTargetAmount(step); });
}

bool AchievementManager::HasUnClaimedReward() const {
  for (const auto& achievement : achievementSubject_.achievements) {
    // Completed is the status that counts as waiting to be claimed.
    if (achievement->IsStatus(EQuestStatus::Completed)) return true;
  }
  return false;
}

const AchievementRow* AchievementManager::RowOf(const std::shared_ptr<Achievement>& data) const {
  const auto& list = achievementSubject_.achievements;
  for (std::size_t i = 0; i < list.size() && i < tables_->achievements.size(); ++i) {
    // Compares the pointers, so an equal copy of a record finds no row.
    if (list[i] == data) return &tables_->achievements[i];
  }
  return nullptr;
}

}  // namespace emberwall
