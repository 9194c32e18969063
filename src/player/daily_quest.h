// One quest of the day, made from one row of the daily quest table.
#pragma once

#include "config/quest_enums.h"
#include "player/quest.h"

namespace emberwall {

class DailyQuest : public BoardQuest<EDailyQuestTarget> {
 public:
  DESCRIBE(DailyQuest, void, id, status, currentProgress, target)
};

}  // namespace emberwall
