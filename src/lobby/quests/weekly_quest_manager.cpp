#include "lobby/quests/weekly_quest_manager.h"

#include <stdexcept>
#include <string>
#include <utility>

#include "lobby/quests/quest_host.h"
#include "lobby/quests/quest_tables.h"
#include "player/user_weekly_quest_data.h"

namespace emberwall {

std::shared_ptr<WeeklyQuest> WeeklyQuestSubject::GenerateQuest(EWeeklyQuestTarget target) {
  int value = static_cast<int>(target);
  if (value < 0 || value > static_cast<int>(EWeeklyQuestTarget::UpgradeLegion)) {
    throw std::out_of_range("target: no weekly quest target " + std::to_string(value));
  }
  if (target == EWeeklyQuestTarget::None) return nullptr;
  auto quest = std::make_shared<WeeklyQuest>();
  quest->target = target;
  return quest;
}

void WeeklyQuestSubject::LoadData(const UserWeeklyQuestData& section, const QuestTables& tables) {
  weeklyQuests.clear();
  if (section.weeklyQuestDataList.empty()) {
    AddNewQuests(tables, 0);
    return;
  }
  for (const auto& quest : section.weeklyQuestDataList) {
    if (quest) Add(quest);
  }
  AddNewQuests(tables, section.weeklyQuestDataList.size());
}

void WeeklyQuestSubject::AddNewQuests(const QuestTables& tables, std::size_t start_index) {
  for (std::size_t i = start_index; i < tables.weeklyQuests.size(); ++i) {
    const WeeklyQuestRow& row = tables.weeklyQuests[i];
    std::shared_ptr<WeeklyQuest> quest = GenerateQuest(row.questTarget);
    if (!quest) continue;
    quest->Init(row.id, row.questTarget);
    Add(std::move(quest));
  }
}

void WeeklyQuestSubject::Add(std::shared_ptr<WeeklyQuest> quest) {
  weeklyQuests.push_back(quest);
  AddObserver(std::move(quest));
}

void WeeklyQuestManager::Bind(std::shared_ptr<const QuestTables> tables, std::shared_ptr<QuestHost> host) {
  tables_ = std::move(tables);
  host_ = std::move(host);
}

void WeeklyQuestManager::Init() {
  CheckResetThisWeek();
  Reset();
}

void WeeklyQuestManager::CheckResetThisWeek() {
  if (!WeeklyQuestData().HasResetThisWeek()) SetNewWeeklyQuest();
}

void WeeklyQuestManager::Reset() { weeklyQuestSubject_.LoadData(WeeklyQuestData(), *tables_); }

void WeeklyQuestManager::SetNewWeeklyQuest() {
  WeeklyQuestData().SetNewWeeklyQuest(tables_->WeeklyBoardRows(), tables_->WeeklyBoardMilestones());
}

void WeeklyQuestManager::NotifyQuest(EWeeklyQuestTarget target, int amount) {
  std::optional<int> amount_needed = tables_->GetWeeklyQuestConfigTargetAmount(target);
  std::optional<BigNumber> threshold;
  if (amount_needed) threshold = BigNumber(*amount_needed);
  weeklyQuestSubject_.Notify(target, amount, threshold);
}

void WeeklyQuestManager::TryClaimWeeklyQuestReward(const std::shared_ptr<WeeklyQuest>& data, int point) {
  WeeklyQuestData().TryClaimQuestReward(data, point);
}

void WeeklyQuestManager::TryClaimProgressReward(
    const std::shared_ptr<WeeklyQuestProgressStepData>& step_data) {
  WeeklyQuestData().TryClaimProgressReward(step_data);
}

bool WeeklyQuestManager::HasUnclaimedQuest() const {
  for (const auto& quest : weeklyQuestSubject_.weeklyQuests) {
    if (quest->IsStatus(EQuestStatus::Completed)) return true;
  }
  return false;
}

bool WeeklyQuestManager::HasUnClaimedProgressReward() const {
  return WeeklyQuestData().HasClaimableProgressReward();
}

UserWeeklyQuestData& WeeklyQuestManager::WeeklyQuestData() const { return host_->WeeklyQuestData(); }

}  // namespace emberwall
