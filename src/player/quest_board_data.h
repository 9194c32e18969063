// What the daily and the weekly quest boards keep alike in the save: the points earned by claiming quests in
// the board's period and the point milestones those points open. Each board's section adds its quest list
// and its period under the field names its stored saves use; the rules are these, once.
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "engine/core/property.h"
#include "engine/core/type_info.h"
#include "player/quest.h"
#include "player/reward_status.h"

namespace emberwall {

// One point milestone of a board: NotClaimable, Claimable once the board's points reach it, then Claimed.
struct QuestProgressStepData {
  int requiredPoint = 0;
  ERewardStatus rewardStatus = ERewardStatus::NotClaimable;

  ERewardStatus GetStatus() const { return rewardStatus; }
  void SetRewardStatus(ERewardStatus status) { rewardStatus = status; }
  bool IsRewardStatus(ERewardStatus status) const { return rewardStatus == status; }

  DESCRIBE(QuestProgressStepData, void, requiredPoint, rewardStatus)
};

template <typename QuestT>
class QuestBoardData {
 public:
  using Target = decltype(QuestT::target);
  // The rows a board is built from: (row id, target) in table order.
  using Rows = std::vector<std::pair<int, Target>>;

  ember::Property<int> point;
  std::vector<std::shared_ptr<QuestProgressStepData>> progressSteps;

  // Claims an unclaimed quest and adds its points; completion is the screen's test, not this one's.
  void TryClaimQuestReward(const std::shared_ptr<QuestT>& data, int points) {
    if (!data || data->IsStatus(EQuestStatus::Claimed)) return;
    data->SetStatus(EQuestStatus::Claimed);
    point.Set(point.Value() + points);
    OpenReachedMilestones();
  }
  // Every unclaimed milestone the points reach becomes Claimable.
  void OpenReachedMilestones() {
    for (const auto& step : progressSteps) {
      if (step && !step->IsRewardStatus(ERewardStatus::Claimed) && step->requiredPoint <= point.Value())
        step->SetRewardStatus(ERewardStatus::Claimable);
    }
  }
  void TryClaimProgressReward(const std::shared_ptr<QuestProgressStepData>& step_data) {
    if (step_data && step_data->IsRewardStatus(ERewardStatus::Claimable))
      step_data->SetRewardStatus(ERewardStatus::Claimed);
  }
  bool HasClaimableProgressReward() const {
    for (const auto& step : progressSteps) {
      if (step && step->IsRewardStatus(ERewardStatus::Claimable)) return true;
    }
    return false;
  }

 protected:
  // A fresh board: every quest new, no points, every milestone NotClaimable.
  void Build(std::vector<std::shared_ptr<QuestT>>& quests, const Rows& rows,
             const std::vector<int>& milestones) {
    point.Set(0);
    quests.clear();
    for (const auto& [row_id, target] : rows) {
      auto quest = std::make_shared<QuestT>();
      quest->Init(row_id, target);
      quests.push_back(std::move(quest));
    }
    progressSteps.clear();
    for (int milestone : milestones) {
      auto step = std::make_shared<QuestProgressStepData>();
      step->requiredPoint = milestone;
      progressSteps.push_back(std::move(step));
    }
  }
};

}  // namespace emberwall
