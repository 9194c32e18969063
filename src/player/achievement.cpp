/*
 * Counts notifications for one target and completes the step when progress reaches the threshold
 * passed in.
 */
#include "player/achievement.h"

namespace emberwall {

void Achievement::Init(int row_id, EAchievementTarget row_target) {
  id = row_id;
  target = row_target;
  status = EQuestStatus::InProgress;
  step = 0;
}

void Achievement::OnNotify(const EAchievementTarget& quest_target, int amount,
                           const std::optional<BigNumber>& threshold) {
  // A Completed record still goes on to AddProgress; a Claimed one does not.
  if (quest_target != target || IsStatus(EQuestStatus::Claimed)) return;
  AddProgress(amount);
  // Without a threshold the status is left alone here.
  if (threshold && !IsStatus(EQuestStatus::Completed) && BigNumber(currentProgress) >= *threshold) {
    status = EQuestStatus::Completed;
  }
}

}  // namespace emberwall
