// The codex entry of one enemy: born at its first kill with the first-discovery reward unclaimed, it then
// counts every kill of that enemy and climbs the kill steps of the enemy's ladder, one claim a step. Kills
// count in every status, so the codex can show the whole tally.
#pragma once

#include <string>

#include "player/quest.h"

namespace emberwall {

class EnemySlainProgress : public Quest<std::string> {
 public:
  std::string enemyId;
  bool isFirstDiscover = false;  // the first-discovery reward is still unclaimed
  bool isLastStep = false;
  int step = 0;

  EnemySlainProgress() = default;
  EnemySlainProgress(int record_id, std::string enemy_id, bool first_discover);

  void OnNotify(const std::string& enemy_id, int amount, const std::optional<BigNumber>& threshold) override;
  const std::string& GetEnemyId() const { return enemyId; }
  void SetFirstDiscover(bool value) { isFirstDiscover = value; }
  bool IsLastStep() const { return isLastStep; }
  void SetLastStep(bool last_step) { isLastStep = last_step; }

  DESCRIBE(EnemySlainProgress, void, id, status, currentProgress, enemyId, isFirstDiscover, isLastStep, step)
};

}  // namespace emberwall
