// What the quest rules read of the daily and weekly quest tables, the achievement table and the enemies'
// kill ladders: the rows, in table order, and the first-match lookups the rules are defined by. The game
// fills it from its loaded tables; tests fill it by hand.
//
// A reward is the table's own item, passed on untouched to the wallet; a missing one is null, which grants
// nothing.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "config/quest_enums.h"
#include "foundation/big_number.h"
#include "player/user_achievement_data.h"
#include "player/user_daily_quest_data.h"
#include "player/user_weekly_quest_data.h"

namespace ember {
class Record;
}

namespace emberwall {

using QuestReward = std::shared_ptr<ember::Record>;
using QuestRewardList = std::vector<QuestReward>;

template <typename Target>
struct QuestRow {
  int id = 0;  // also the key of the row's text
  Target questTarget{};
  int targetAmount = 0;
  int point = 0;  // paid by the claim; a quest's own rewards are never paid
};
using DailyQuestRow = QuestRow<EDailyQuestTarget>;
using WeeklyQuestRow = QuestRow<EWeeklyQuestTarget>;

struct QuestMilestoneRow {
  int milestone = 0;  // points
  QuestRewardList rewards;
};

struct AchievementStepRow {
  int step = 0;
  BigNumber targetAmount;  // lifetime total
  QuestReward reward;
};

struct AchievementRow {
  int id = 0;
  EAchievementTarget target = EAchievementTarget::None;
  std::vector<AchievementStepRow> progressDataConfigs;

  const AchievementStepRow* GetProgressDataConfig(int step) const;
  // 0 and null for a step the row lacks.
  BigNumber GetStepTargetAmount(int step) const;
  QuestReward GetStepReward(int step) const;
  // The step of the last progress row; 0 for a row without any.
  int GetLastStep() const;
};

struct SlainStepRow {
  int step = 0;
  int targetAmount = 0;  // lifetime kills of the enemy
  QuestReward reward;
};

struct SlainLadderRow {
  std::string id;  // enemy id
  QuestReward firstDiscoverReward;
  std::vector<SlainStepRow> progressSteps;
};

struct QuestTables {
  std::vector<DailyQuestRow> dailyQuests;
  std::vector<QuestMilestoneRow> dailyMilestones;
  std::vector<WeeklyQuestRow> weeklyQuests;
  std::vector<QuestMilestoneRow> weeklyMilestones;
  std::vector<AchievementRow> achievements;
  std::vector<SlainLadderRow> slainLadders;
  int startingMythicHeroes = 0;  // Mythic heroes of a new player's collection

  // The first row's amount serves every quest of the target: 0 (daily) or none (weekly) without a row.
  int GetDailyQuestConfigTargetAmount(EDailyQuestTarget target) const;
  std::optional<int> GetWeeklyQuestConfigTargetAmount(EWeeklyQuestTarget target) const;
  // The first achievement row of the target, then its step; 0 when either is missing.
  BigNumber GetAchievementTargetAmount(EAchievementTarget target, int step) const;

  const SlainLadderRow* GetLadder(const std::string& enemy_id) const;
  // 0 when the enemy or its step has no row.
  BigNumber GetSlainTargetAmount(const std::string& enemy_id, int step) const;
  QuestReward GetProgressReward(const std::string& enemy_id, int step) const;
  QuestReward GetFirstDiscoverReward(const std::string& enemy_id) const;
  // Whether `step` is the step of the ladder's last row; false for an enemy without a ladder.
  bool IsProgressOnLastStep(const std::string& enemy_id, int step) const;

  // What a board or a new player's achievements are built from.
  DailyQuestRows DailyBoardRows() const;
  std::vector<int> DailyBoardMilestones() const;
  WeeklyQuestRows WeeklyBoardRows() const;
  std::vector<int> WeeklyBoardMilestones() const;
  AchievementRows AchievementRecordRows() const;
};

}  // namespace emberwall
