// One quest of the ISO week, made from one row of the weekly quest table. A report without a threshold (no
// weekly row has the target any more) still counts but never completes the quest.
#pragma once

#include "config/quest_enums.h"
#include "player/quest.h"

namespace emberwall {

class WeeklyQuest : public BoardQuest<EWeeklyQuestTarget> {
 public:
  DESCRIBE(WeeklyQuest, void, id, status, currentProgress, target)
};

}  // namespace emberwall
