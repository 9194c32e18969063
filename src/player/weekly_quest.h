// One quest of the ISO week: as a daily quest, over the weekly targets. A report without a threshold (no
// weekly row has the target any more) still counts but never completes the quest.
#pragma once

#include "config/quest_enums.h"
#include "player/quest.h"

namespace emberwall {

class WeeklyQuest : public Quest<EWeeklyQuestTarget> {
 public:
  EWeeklyQuestTarget target = EWeeklyQuestTarget::None;

  using Quest::Init;
  void Init(int row_id, EWeeklyQuestTarget row_target);
  void OnNotify(const EWeeklyQuestTarget& quest_target, int amount,
                const std::optional<BigNumber>& threshold) override;
  virtual EWeeklyQuestTarget GetQuestTarget() const { return target; }

  DESCRIBE(WeeklyQuest, void, id, status, currentProgress, target)
};

}  // namespace emberwall
