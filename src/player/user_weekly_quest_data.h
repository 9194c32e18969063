// The save's weekly quest board: the week's quests, one per row of the weekly quest table in table order, the
// points earned this week and the milestones they open. The board is rebuilt in each new ISO week (Monday
// 00:00 UTC); `lastWeeklyResetDayIndex` is the day of the rebuild, not that week's Monday.
#pragma once

#include <memory>
#include <vector>

#include "config/quest_enums.h"
#include "engine/core/type_info.h"
#include "player/quest_board_data.h"
#include "player/weekly_quest.h"

namespace emberwall {

using WeeklyQuestRows = QuestBoardData<WeeklyQuest>::Rows;

class UserWeeklyQuestData : public QuestBoardData<WeeklyQuest> {
 public:
  std::vector<std::shared_ptr<WeeklyQuest>> weeklyQuestDataList;  // position i is made from row i
  int lastWeeklyResetDayIndex = 0;                                // UTC day index of the last rebuild

  // A new player's board: a rebuild without the milestone evaluation.
  void Initialize(const WeeklyQuestRows& rows, const std::vector<int>& milestones);
  // This week's board from the table: every quest fresh, no points, and the milestones evaluated once, so
  // a milestone of 0 points is Claimable at once.
  void SetNewWeeklyQuest(const WeeklyQuestRows& rows, const std::vector<int>& milestones);
  // Whether the rebuild day lies in the current ISO week; a day in a later week (the clock was set back)
  // does not.
  bool HasResetThisWeek() const;

  DESCRIBE(UserWeeklyQuestData, void, weeklyQuestDataList, point, progressSteps, lastWeeklyResetDayIndex)
};

}  // namespace emberwall
