// What the quest rules need from the rest of the game: the four save sections they keep, the debounced save,
// the wallet, the reward recap and where the player stands on what some quests measure. The start-up sequence
// hands the game's own to QuestManager; tests hand in a small one that records what was asked.
#pragma once

#include <string_view>

#include "lobby/quests/quest_tables.h"

namespace emberwall {

class EnemyCodexData;
class UserAchievementData;
class UserDailyQuestData;
class UserWeeklyQuestData;

// What a few quests measure rather than count: the player's level, the levels of the artifacts and of the
// Mythic heroes owned, each added up, and the UTC days of the current ISO week the game was opened on (today
// included).
struct QuestStanding {
  int playerLevel = 0;
  int totalArtifactLevel = 0;
  int totalMythicLevel = 0;
  int loginDaysThisWeek = 0;
};

class QuestHost {
 public:
  virtual ~QuestHost() = default;

  virtual UserDailyQuestData& DailyQuestData() = 0;
  virtual UserWeeklyQuestData& WeeklyQuestData() = 0;
  virtual UserAchievementData& AchievementData() = 0;
  virtual EnemyCodexData& CodexData() = 0;

  // A debounced save; `reason` names the operation.
  virtual void MarkDirty(std::string_view reason) = 0;
  // Grants the items (null ones grant nothing) and answers what was granted; it asks for its own save.
  virtual QuestRewardList AddGameResource(const QuestRewardList& rewards) = 0;
  virtual void ShowRewardRecap(const QuestRewardList& granted) = 0;
  virtual QuestStanding Standing() = 0;
};

}  // namespace emberwall
