// One lifelong achievement: it counts one target for the player's whole life and climbs the steps of its
// row, one claim a step. `isLastStep` marks the final step, whose claim closes the record for good.
#pragma once

#include "config/quest_enums.h"
#include "player/quest.h"

namespace emberwall {

class Achievement : public Quest<EAchievementTarget> {
 public:
  EAchievementTarget target = EAchievementTarget::None;
  int step = 0;  // numbered as the row's steps, from 0
  bool isLastStep = false;

  using Quest::Init;
  void Init(int row_id, EAchievementTarget row_target);
  void OnNotify(const EAchievementTarget& quest_target, int amount,
                const std::optional<BigNumber>& threshold) override;
  virtual EAchievementTarget GetQuestTarget() const { return target; }
  bool IsLastStep() const { return isLastStep; }
  void SetLastStep(bool last_step) { isLastStep = last_step; }

  DESCRIBE(Achievement, void, id, status, currentProgress, target, step, isLastStep)
};

}  // namespace emberwall
