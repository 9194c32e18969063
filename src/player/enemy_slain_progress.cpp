/*
 * Sets up one enemy's record and counts its kills, completing the current step when the tally
 * reaches the threshold passed in.
 */
#include "player/enemy_slain_progress.h"

#include <utility>

namespace emberwall {

EnemySlainProgress::EnemySlainProgress(int record_id, std::string enemy_id, bool first_discover)
    : enemyId(std::move(enemy_id)), isFirstDiscover(first_discover) {
  id = record_id;
  status = EQuestStatus::InProgress;
}

void EnemySlainProgress::OnNotify(const std::string& enemy_id, int amount,
                                  const std::optional<BigNumber>& threshold) {
  // A default-built record has an empty enemyId, which an empty id would otherwise match.
  if (enemy_id.empty() || enemy_id != enemyId) return;
  AddProgress(amount);
  // Claimed is left alone, so later kills do not reopen a reward already taken.
  if (threshold && !IsStatus(EQuestStatus::Completed) && !IsStatus(EQuestStatus::Claimed) &&
      BigNumber(currentProgress) >= *threshold) {
    status = EQuestStatus::Completed;
  }
}

}  // namespace emberwall
