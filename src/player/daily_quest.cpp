/*
 * Resets a quest to its row's values, then counts matching events towards the threshold passed in.
 */
#include "player/daily_quest.h"

namespace emberwall {

void DailyQuest::Init(int row_id, EDailyQuestTarget row_target) {
  id = row_id;
  status = EQuestStatus::InProgress;
  currentProgress = 0;
  target = row_target;
}

void DailyQuest::OnNotify(const EDailyQuestTarget& quest_target, int amount,
                          const std::optional<BigNumber>& threshold) {
  // A Completed quest still counts; only Claimed stops it.
  if (IsStatus(EQuestStatus::Claimed) || quest_target != target) return;
  AddProgress(amount);
  // Without a threshold the amount is counted but cannot complete the quest.
  if (threshold && !IsStatus(EQuestStatus::Completed) && BigNumber(currentProgress) >= *threshold) {
    status = EQuestStatus::Completed;
  }
}

}  // namespace emberwall
