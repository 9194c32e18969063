// The save's daily quest board: today's quests, one per row of the daily quest table in table order, the
// points earned today by claiming them, and the point milestones those points open. The board is rebuilt
// from the table on each new UTC day; until then it keeps every status and point.
#pragma once

#include <memory>
#include <vector>

#include "config/quest_enums.h"
#include "engine/core/property.h"
#include "engine/core/type_info.h"
#include "player/daily_quest.h"
#include "player/quest_board_data.h"

namespace emberwall {

using DailyQuestRows = QuestBoardData<DailyQuest>::Rows;

class UserDailyQuestData : public QuestBoardData<DailyQuest> {
 public:
  std::vector<std::shared_ptr<DailyQuest>> dailyQuestDataList;  // position i is made from row i
  ember::Property<int> timeRefreshShop;                         // kept for the file; no quest rule reads it
  int lastRefreshDate = 0;                                      // UTC day index of the last rebuild

  // A new player's board: the same as a rebuild.
  void Initialize(const DailyQuestRows& rows, const std::vector<int>& milestones);
  // Today's board from the table: every quest fresh, no points, every milestone NotClaimable (a milestone
  // of 0 points waits for the day's first claim).
  void SetNewDailyQuest(const DailyQuestRows& rows, const std::vector<int>& milestones);
  // A stored day later than today (the clock was set back) counts as refreshed.
  bool IsRefreshedToday() const;

  DESCRIBE(UserDailyQuestData, void, dailyQuestDataList, point, progressSteps, timeRefreshShop,
           lastRefreshDate)
};

}  // namespace emberwall
