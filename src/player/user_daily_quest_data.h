// The save's daily quest board: today's quests, one per row of the daily quest table in table order, the
// points earned today by claiming them, and the point milestones those points open. The board is rebuilt
// from the table on each new UTC day; until then it keeps every status and point.
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "config/quest_enums.h"
#include "engine/core/property.h"
#include "engine/core/type_info.h"
#include "player/daily_quest.h"
#include "player/reward_status.h"

namespace emberwall {

// One point milestone of the day: NotClaimable, Claimable once the day's points reach it, then Claimed.
struct DailyQuestProgressStepData {
  int requiredPoint = 0;
  ERewardStatus rewardStatus = ERewardStatus::NotClaimable;

  ERewardStatus GetStatus() const { return rewardStatus; }
  void SetRewardStatus(ERewardStatus status) { rewardStatus = status; }
  bool IsRewardStatus(ERewardStatus status) const { return rewardStatus == status; }

  DESCRIBE(DailyQuestProgressStepData, void, requiredPoint, rewardStatus)
};

// The rows a board is built from: (row id, target) in table order, and the milestones' points.
using DailyQuestRows = std::vector<std::pair<int, EDailyQuestTarget>>;

class UserDailyQuestData {
 public:
  std::vector<std::shared_ptr<DailyQuest>> dailyQuestDataList;  // position i is made from row i
  ember::Property<int> point;
  std::vector<std::shared_ptr<DailyQuestProgressStepData>> progressSteps;
  ember::Property<int> timeRefreshShop;  // kept for the file; no quest rule reads it
  int lastRefreshDate = 0;               // UTC day index of the last rebuild

  // A new player's board: the same as a rebuild.
  void Initialize(const DailyQuestRows& rows, const std::vector<int>& milestones);
  // Today's board from the table: every quest fresh, no points, every milestone NotClaimable (a milestone
  // of 0 points waits for the day's first claim).
  void SetNewDailyQuest(const DailyQuestRows& rows, const std::vector<int>& milestones);
  // A stored day later than today (the clock was set back) counts as refreshed.
  bool IsRefreshedToday() const;
  // Claims an unclaimed quest and adds its points; completion is the screen's test, not this one's.
  void TryClaimQuestReward(const std::shared_ptr<DailyQuest>& data, int points);
  void SetDailyQuestProgressReward();
  void TryClaimProgressReward(const std::shared_ptr<DailyQuestProgressStepData>& step_data);
  bool HasClaimableProgressReward() const;

  DESCRIBE(UserDailyQuestData, void, dailyQuestDataList, point, progressSteps, timeRefreshShop,
           lastRefreshDate)
};

}  // namespace emberwall
