// The save's weekly quest board: the week's quests, one per row of the weekly quest table in table order, the
// points earned this week and the milestones they open. The board is rebuilt in each new ISO week (Monday
// 00:00 UTC); `lastWeeklyResetDayIndex` is the day of the rebuild, not that week's Monday.
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "config/quest_enums.h"
#include "engine/core/property.h"
#include "engine/core/type_info.h"
#include "player/reward_status.h"
#include "player/weekly_quest.h"

namespace emberwall {

// One point milestone of the week: NotClaimable, Claimable once the day's points reach it, then Claimed.
struct WeeklyQuestProgressStepData {
  int requiredPoint = 0;
  ERewardStatus rewardStatus = ERewardStatus::NotClaimable;

  ERewardStatus GetStatus() const { return rewardStatus; }
  void SetRewardStatus(ERewardStatus status) { rewardStatus = status; }
  bool IsRewardStatus(ERewardStatus status) const { return rewardStatus == status; }

  DESCRIBE(WeeklyQuestProgressStepData, void, requiredPoint, rewardStatus)
};

// The rows a board is built from: (row id, target) in table order, and the milestones' points.
using WeeklyQuestRows = std::vector<std::pair<int, EWeeklyQuestTarget>>;

class UserWeeklyQuestData {
 public:
  std::vector<std::shared_ptr<WeeklyQuest>> weeklyQuestDataList;  // position i is made from row i
  ember::Property<int> point;
  std::vector<std::shared_ptr<WeeklyQuestProgressStepData>> progressSteps;
  int lastWeeklyResetDayIndex = 0;  // UTC day index of the last rebuild

  // A new player's board: a rebuild without the milestone evaluation.
  void Initialize(const WeeklyQuestRows& rows, const std::vector<int>& milestones);
  // This week's board from the table: every quest fresh, no points, and the milestones evaluated once, so
  // a milestone of 0 points is Claimable at once.
  void SetNewWeeklyQuest(const WeeklyQuestRows& rows, const std::vector<int>& milestones);
  // Whether the rebuild day lies in the current ISO week; a day in a later week (the clock was set back)
  // does not.
  bool HasResetThisWeek() const;
  // Claims an unclaimed quest and adds its points; completion is the screen's test, not this one's.
  void TryClaimQuestReward(const std::shared_ptr<WeeklyQuest>& data, int points);
  void SetWeeklyQuestProgressReward();
  void TryClaimProgressReward(const std::shared_ptr<WeeklyQuestProgressStepData>& step_data);
  bool HasClaimableProgressReward() const;

  DESCRIBE(UserWeeklyQuestData, void, weeklyQuestDataList, point, progressSteps, lastWeeklyResetDayIndex)
};

}  // namespace emberwall
