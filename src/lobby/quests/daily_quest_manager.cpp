#include "lobby/quests/daily_quest_manager.h"

#include <stdexcept>
#include <string>
#include <utility>

#include "lobby/quests/quest_host.h"
#include "lobby/quests/quest_tables.h"
#include "player/user_daily_quest_data.h"

namespace emberwall {

std::shared_ptr<DailyQuest> DailyQuestSubject::GenerateQuest(EDailyQuestTarget target) {
  int value = static_cast<int>(target);
  if (value < 0 || value > static_cast<int>(EDailyQuestTarget::RecruitLegionOnceMore)) {
    throw std::out_of_range("target: no daily quest target " + std::to_string(value));
  }
  if (target == EDailyQuestTarget::None) return nullptr;
  auto quest = std::make_shared<DailyQuest>();
  quest->target = target;
  return quest;
}

void DailyQuestSubject::LoadData(const UserDailyQuestData& section, const QuestTables& tables) {
  dailyQuests.clear();
  if (section.dailyQuestDataList.empty()) {
    AddNewQuests(tables, 0);
    return;
  }
  for (const auto& quest : section.dailyQuestDataList) {
    if (quest) Add(quest);
  }
  AddNewQuests(tables, section.dailyQuestDataList.size());
}

void DailyQuestSubject::AddNewQuests(const QuestTables& tables, std::size_t start_index) {
  for (std::size_t i = start_index; i < tables.dailyQuests.size(); ++i) {
    const DailyQuestRow& row = tables.dailyQuests[i];
    std::shared_ptr<DailyQuest> quest = GenerateQuest(row.questTarget);
    if (!quest) continue;
    quest->Init(row.id, row.questTarget);
    Add(std::move(quest));
  }
}

void DailyQuestSubject::Add(std::shared_ptr<DailyQuest> quest) {
  dailyQuests.push_back(quest);
  AddObserver(std::move(quest));
}

void DailyQuestManager::Bind(std::shared_ptr<const QuestTables> tables, std::shared_ptr<QuestHost> host) {
  tables_ = std::move(tables);
  host_ = std::move(host);
}

void DailyQuestManager::Init() {
  CheckRefreshedToday();
  Reset();
}

void DailyQuestManager::CheckRefreshedToday() {
  if (!DailyQuestData().IsRefreshedToday()) SetNewDailyQuest();
}

void DailyQuestManager::Reset() { dailyQuestSubject_.LoadData(DailyQuestData(), *tables_); }

void DailyQuestManager::SetNewDailyQuest() {
  DailyQuestData().SetNewDailyQuest(tables_->DailyBoardRows(), tables_->DailyBoardMilestones());
}

void DailyQuestManager::NotifyQuest(EDailyQuestTarget target, int amount) {
  dailyQuestSubject_.Notify(target, amount, BigNumber(tables_->GetDailyQuestConfigTargetAmount(target)));
}

void DailyQuestManager::TryClaimDailyQuestReward(const std::shared_ptr<DailyQuest>& data, int point) {
  DailyQuestData().TryClaimQuestReward(data, point);
}

void DailyQuestManager::TryClaimProgressReward(const std::shared_ptr<DailyQuestProgressStepData>& step_data) {
  DailyQuestData().TryClaimProgressReward(step_data);
}

bool DailyQuestManager::HasUnclaimedQuest() const {
  for (const auto& quest : dailyQuestSubject_.dailyQuests) {
    if (quest->IsStatus(EQuestStatus::Completed)) return true;
  }
  return false;
}

bool DailyQuestManager::HasUnClaimedProgressReward() const {
  return DailyQuestData().HasClaimableProgressReward();
}

UserDailyQuestData& DailyQuestManager::DailyQuestData() const { return host_->DailyQuestData(); }

}  // namespace emberwall
