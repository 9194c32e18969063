// The save's enemy codex: one slain-progress record per enemy the player has ever slain, in order of
// discovery. Records are never removed; `idCounter` is the id of the next discovery and only grows.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/type_info.h"
#include "player/enemy_slain_progress.h"

namespace emberwall {

class EnemyCodexData {
 public:
  int idCounter = 0;
  std::vector<std::shared_ptr<EnemySlainProgress>> enemySlainProgresses;

  void AddEnemySlainProgress(std::shared_ptr<EnemySlainProgress> progress);
  // The first record of the enemy (ids compare exactly, letter case too), or null.
  std::shared_ptr<EnemySlainProgress> GetEnemySlainProgressById(const std::string& enemy_id) const;
  void SetNewCounter() { idCounter += 1; }
  std::vector<std::string> GetAllEnemyIds() const;
  // Some record is Completed or still holds its first-discovery reward.
  bool HasUnClaimedReward() const;

  DESCRIBE(EnemyCodexData, void, idCounter, enemySlainProgresses)
};

}  // namespace emberwall
