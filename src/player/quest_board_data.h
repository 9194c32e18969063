// The rules of the save's two quest boards, the day's (UserDailyQuestData) and the week's
// (UserWeeklyQuestData), written once: a board built from its rows, a quest's claim adding its points, the
// milestones those points open and their claims. Each section keeps its own fields under the names its
// stored saves use (the quest list, `point`, `progressSteps`) and hands them to these.
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "player/quest.h"
#include "player/reward_status.h"

namespace emberwall::quest_board {

// Every unclaimed milestone that the section's points reach becomes Claimable.
template <typename Section>
void OpenReachedMilestones(Section& section) {
  for (const auto& step : section.progressSteps) {
    if (step && !step->IsRewardStatus(ERewardStatus::Claimed) && step->requiredPoint <= section.point.Value())
      step->SetRewardStatus(ERewardStatus::Claimable);
  }
}

// A fresh board: one new quest per row, in row order, no points, every milestone NotClaimable.
template <typename Section, typename Quest, typename Target>
void Build(Section& section, std::vector<std::shared_ptr<Quest>>& quests,
           const std::vector<std::pair<int, Target>>& rows, const std::vector<int>& milestones) {
  using Step = typename decltype(section.progressSteps)::value_type::element_type;
  section.point.Set(0);
  quests.clear();
  for (const auto& [row_id, target] : rows) {
    auto quest = std::make_shared<Quest>();
    quest->Init(row_id, target);
    quests.push_back(std::move(quest));
  }
  section.progressSteps.clear();
  for (int milestone : milestones) {
    auto step = std::make_shared<Step>();
    step->requiredPoint = milestone;
    section.progressSteps.push_back(std::move(step));
  }
}

// Claims an unclaimed quest, adds its points and opens the milestones they reach.
template <typename Section, typename Quest>
void ClaimQuest(Section& section, const std::shared_ptr<Quest>& quest, int points) {
  if (!quest || quest->IsStatus(EQuestStatus::Claimed)) return;
  quest->SetStatus(EQuestStatus::Claimed);
  section.point.Set(section.point.Value() + points);
  OpenReachedMilestones(section);
}

template <typename Step>
void ClaimMilestone(const std::shared_ptr<Step>& step) {
  if (step && step->IsRewardStatus(ERewardStatus::Claimable)) step->SetRewardStatus(ERewardStatus::Claimed);
}

template <typename Section>
bool HasClaimableMilestone(const Section& section) {
  for (const auto& step : section.progressSteps) {
    if (step && step->IsRewardStatus(ERewardStatus::Claimable)) return true;
  }
  return false;
}

}  // namespace emberwall::quest_board
