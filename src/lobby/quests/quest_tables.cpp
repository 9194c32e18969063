/*
 * Answers the quest rules' lookups by scanning the table rows in order, and copies out the id,
 * target and milestone lists that boards and achievement records are built from. Slain lookups
 * take two stages, the ladder by enemy id and then its step by number, and a miss at either stage
 * travels on as null until it becomes 0 or a null reward. Row pointers handed out lead into the
 * tables' own vectors, so they hold only while those vectors stay unchanged.
 */
#include "lobby/quests/quest_tables.h"

#include "config/quest_board_data_config.h"

namespace emberwall {
namespace {

std::vector<int> Milestones(const std::vector<QuestMilestoneRow>& rows) {
  std::vector<int> points;
  for (const QuestMilestoneRow& row : rows) points.push_back(row.milestone);
  return points;
}

// Keeps table order, since the screen later pairs a board's records with its rows by index.
template <typename Row, typename Target>
std::vector<std::pair<int, Target>> BoardRows(const std::vector<Row>& rows) {
  std::vector<std::pair<int, Target>> board;
  for (const Row& row : rows) board.emplace_back(row.id, row.questTarget);
  return board;
}

}  // namespace

// Matches the step's number, not its index: with rows for steps 1, 2 and 5, asking for 3 gives
// null and asking for 5 gives the third row.
const AchievementStepRow* AchievementRow::GetProgressDataConfig(int step) const {
  for (const AchievementStepRow& row : progressDataConfigs) {
    if (row.step == step) return &row;
  }
  return nullptr;
}

BigNumber AchievementRow::GetStepTargetAmount(int step) const {
  const AchievementStepRow* row = GetProgressDataConfig(step);
  return row ? row->targetAmount : BigNumber(0);
}

QuestReward AchievementRow::GetStepReward(int step) const {
  const AchievementStepRow* row = GetProgressDataConfig(step);
  return row ? row->reward : nullptr;
}

int AchievementRow::GetLastStep() const {
  // Takes the last row in table order, not the highest number: steps 1, 3, 2 would give 2.
  return progressDataConfigs.empty() ? 0 : progressDataConfigs.back().step;
}

int QuestTables::GetDailyQuestConfigTargetAmount(EDailyQuestTarget target) const {
  const DailyQuestRow* row = FirstQuestRowWithTarget(dailyQuests, target);
  return row ? row->targetAmount : 0;
}

std::optional<int> QuestTables::GetWeeklyQuestConfigTargetAmount(EWeeklyQuestTarget target) const {
  const WeeklyQuestRow* row = FirstQuestRowWithTarget(weeklyQuests, target);
  // Keeps "no such row" apart from a row whose amount is 0; the daily lookup returns 0 for both.
  if (!row) return std::nullopt;
  return row->targetAmount;
}

BigNumber QuestTables::GetAchievementTargetAmount(EAchievementTarget target, int step) const {
  // The first row of the target decides alone: if it lacks the step, a later row of the same
  // target is not tried.
  for (const AchievementRow& row : achievements) {
    if (row.target == target) return row.GetStepTargetAmount(step);
  }
  return BigNumber(0);
}

const SlainLadderRow* QuestTables::GetLadder(const std::string& enemy_id) const {
  for (const SlainLadderRow& row : slainLadders) {
    if (row.id == enemy_id) return &row;
  }
  return nullptr;
}

namespace {

// Accepts a null ladder so that callers can pass GetLadder's result straight in, without a check
// of their own.
const SlainStepRow* LadderStep(const SlainLadderRow* ladder, int step) {
  if (!ladder) return nullptr;
  for (const SlainStepRow& row : ladder->progressSteps) {
    if (row.step == step) return &row;
  }
  return nullptr;
}

}  // namespace

BigNumber QuestTables::GetSlainTargetAmount(const std::string& enemy_id, int step) const {
  const SlainStepRow* row = LadderStep(GetLadder(enemy_id), step);
  return row ? BigNumber(row->targetAmount) : BigNumber(0);
}

QuestReward QuestTables::GetProgressReward(const std::string& enemy_id, int step) const {
  const SlainStepRow* row = LadderStep(GetLadder(enemy_id), step);
  return row ? row->reward : nullptr;
}

QuestReward QuestTables::GetFirstDiscoverReward(const std::string& enemy_id) const {
  const SlainLadderRow* ladder = GetLadder(enemy_id);
  return ladder ? ladder->firstDiscoverReward : nullptr;
}

bool QuestTables::IsProgressOnLastStep(const std::string& enemy_id, int step) const {
  const SlainLadderRow* ladder = GetLadder(enemy_id);
  // back() on an empty vector is undefined, so a ladder without steps has to leave here.
  if (!ladder || ladder->progressSteps.empty()) return false;
  return ladder->progressSteps.back().step == step;
}

DailyQuestRows QuestTables::DailyBoardRows() const {
  return BoardRows<DailyQuestRow, EDailyQuestTarget>(dailyQuests);
}
std::vector<int> QuestTables::DailyBoardMilestones() const { return Milestones(dailyMilestones); }
WeeklyQuestRows QuestTables::WeeklyBoardRows() const {
  return BoardRows<WeeklyQuestRow, EWeeklyQuestTarget>(weeklyQuests);
}
std::vector<int> QuestTables::WeeklyBoardMilestones() const { return Milestones(weeklyMilestones); }

AchievementRows QuestTables::AchievementRecordRows() const {
  AchievementRows rows;
  for (const AchievementRow& row : achievements) rows.emplace_back(row.id, row.target);
  return rows;
}

}  // namespace emberwall
