// One quest of the day: made from one row of the daily quest table, it counts the reports of its target and
// completes at the threshold the report brings. A claimed quest hears nothing more.
#pragma once

#include "config/quest_enums.h"
#include "player/quest.h"

namespace emberwall {

class DailyQuest : public Quest<EDailyQuestTarget> {
 public:
  EDailyQuestTarget target = EDailyQuestTarget::None;

  using Quest::Init;
  // A fresh quest of the row with this id and target.
  void Init(int row_id, EDailyQuestTarget row_target);
  void OnNotify(const EDailyQuestTarget& quest_target, int amount,
                const std::optional<BigNumber>& threshold) override;
  virtual EDailyQuestTarget GetQuestTarget() const { return target; }

  DESCRIBE(DailyQuest, void, id, status, currentProgress, target)
};

}  // namespace emberwall
