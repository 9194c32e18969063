/*
 * Implements the board logic shared by the quest families, which supply their tables, period check
 * and save section through static members. The manager rebuilds an outdated section and then has
 * the subject load it, so subject and section hold the same quest records. Reports reach those
 * records through the subject's observers, while claims go to the section.
 */
#include "lobby/quests/quest_board.h"

#include <stdexcept>
#include <string>
#include <utility>

#include "lobby/quests/daily_quest_manager.h"
#include "lobby/quests/quest_host.h"
#include "lobby/quests/quest_tables.h"
#include "lobby/quests/weekly_quest_manager.h"
#include "player/user_daily_quest_data.h"
#include "player/user_weekly_quest_data.h"

namespace emberwall {

template <typename Family>
auto QuestBoardSubject<Family>::GenerateQuest(Target target) -> std::shared_ptr<QuestRecord> {
  int value = static_cast<int>(target);
  // The range check comes before the test for None, so -1 or kLastTarget + 1 throws, while None
  // quietly yields no quest.
  if (value < 0 || value > static_cast<int>(Family::kLastTarget)) {
    throw std::out_of_range(std::string("target: no ") + Family::kName + " quest target " +
                            std::to_string(value));
  }
  if (target == Target::None) return nullptr;
  auto quest = std::make_shared<QuestRecord>();
  quest->target = target;
  return quest;
}

template <typename Family>
void QuestBoardSubject<Family>::LoadData(typename Family::Section& section, const QuestTables& tables) {
  // Records of an earlier board stop counting: a quest of yesterday pays nothing into today.
  this->ClearObserver();
  // Without the clear, a reload would list the quests of both loads. The pointers added below are
  // shared with the section, so progress made through the subject is progress in the save data.
  quests.clear();
  auto& saved = Family::Saved(section);
  for (const auto& quest : saved) {
    if (quest) Add(quest);
  }
  AddNewQuests(tables, saved);
}

template <typename Family>
void QuestBoardSubject<Family>::AddNewQuests(const QuestTables& tables,
                                             std::vector<std::shared_ptr<QuestRecord>>& saved) {
  const auto& rows = Family::Rows(tables);
  // Starts at the first row without a saved entry: with 3 saved quests and 5 rows, rows 3 and 4
  // get new ones. A section at least as long as the table gains nothing.
  for (std::size_t i = saved.size(); i < rows.size(); ++i) {
    std::shared_ptr<QuestRecord> quest = GenerateQuest(rows[i].questTarget);
    if (!quest) break;  // past a row without a target the positions could no longer pair
    quest->Init(rows[i].id, rows[i].questTarget);
    saved.push_back(quest);
    Add(std::move(quest));
  }
}

template <typename Family>
void QuestBoardSubject<Family>::Add(std::shared_ptr<QuestRecord> quest) {
  quests.push_back(quest);
  this->AddObserver(std::move(quest));
}

template <typename Family>
void QuestBoardManager<Family>::Bind(std::shared_ptr<const QuestTables> tables,
                                     std::shared_ptr<QuestHost> host) {
  tables_ = std::move(tables);
  host_ = std::move(host);
}

template <typename Family>
void QuestBoardManager<Family>::Init() {
  // The rebuild has to come first, or the subject would load the records of the past period.
  RebuildWhenDue();
  Reset();
}

template <typename Family>
void QuestBoardManager<Family>::RebuildWhenDue() {
  if (!Family::IsCurrent(BoardSection())) Rebuild();
}

// Reloads the subject from the section as it stands, without checking the period.
template <typename Family>
void QuestBoardManager<Family>::Reset() {
  subject_.LoadData(BoardSection(), *tables_);
}

// Changes the section alone; the subject keeps its earlier records until Reset loads the new ones.
template <typename Family>
void QuestBoardManager<Family>::Rebuild() {
  Family::Rebuild(BoardSection(), *tables_);
}

template <typename Family>
void QuestBoardManager<Family>::NotifyQuest(Target target, int amount) {
  subject_.Notify(target, amount, Family::Threshold(*tables_, target));
}

template <typename Family>
void QuestBoardManager<Family>::TryClaimQuestReward(const std::shared_ptr<QuestRecord>& data, int point) {
  BoardSection().TryClaimQuestReward(data, point);
}

template <typename Family>
void QuestBoardManager<Family>::TryClaimProgressReward(
    const std::shared_ptr<typename Family::Step>& step_data) {
  BoardSection().TryClaimProgressReward(step_data);
}

template <typename Family>
bool QuestBoardManager<Family>::HasUnclaimedQuest() const {
  for (const auto& quest : subject_.quests) {
    if (quest->IsStatus(EQuestStatus::Completed)) return true;
  }
  return false;
}

template <typename Family>
bool QuestBoardManager<Family>::HasUnClaimedProgressReward() const {
  return BoardSection().HasClaimableProgressReward();
}

// Asks the host on each call and keeps no reference to the section.
template <typename Family>
auto QuestBoardManager<Family>::BoardSection() const -> Section& {
  return Family::SectionOf(*host_);
}

// The member definitions live in this source file, so other files can link only against the
// families instantiated here. A further family needs its own pair of lines.
template class QuestBoardSubject<DailyQuestFamily>;
template class QuestBoardManager<DailyQuestFamily>;
template class QuestBoardSubject<WeeklyQuestFamily>;
template class QuestBoardManager<WeeklyQuestFamily>;

}  // namespace emberwall
