/*
 * Counts reports that match the quest's target until it is claimed, and completes it when a
 * report's threshold is reached.
 */
#include "player/weekly_quest.h"

namespace emberwall {

void WeeklyQuest::Init(int row_id, EWeeklyQuestTarget row_target) {
  id = row_id;
  status = EQuestStatus::InProgress;
  currentProgress = 0;
  target = row_target;
}

void WeeklyQuest::OnNotify(const EWeeklyQuestTarget& quest_target, int amount,
                           const std::optional<BigNumber>& threshold) {
  if (IsStatus(EQuestStatus::Claimed) || quest_target != target) return;
  AddProgress(amount);
  // Tested after AddProgress, so the report being counted can itself complete the quest.
  if (threshold && !IsStatus(EQuestStatus::Completed) && BigNumber(currentProgress) >= *threshold) {
    status = EQuestStatus::Completed;
  }
}

}  // namespace emberwall
