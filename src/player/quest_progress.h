// QuestProgress is where play reports what the quests count: runs, waves, kills, spins, merges and ads. The
// quest manager answers it while it lives; a report with no quest manager goes nowhere, so a run's code asks
// `QuestProgress::Current()` and skips the report on null.
#pragma once

#include <string>

#include "config/quest_enums.h"
#include "foundation/provided.h"

namespace emberwall {

class QuestProgress {
 public:
  virtual void NotifyDailyQuest(EDailyQuestTarget target, int amount, bool save_data) = 0;
  virtual void NotifyWeeklyQuest(EWeeklyQuestTarget target, int amount, bool save_data) = 0;
  virtual void NotifyAchievement(EAchievementTarget target, int amount, bool save_data) = 0;
  virtual void NotifyEnemySlainProgress(const std::string& enemy_id, int kills, bool save_data) = 0;

  // The live quest manager, or null.
  static QuestProgress* Current() { return Provider::Call(); }
  // The quest manager's own lookup, provided by it.
  struct ProviderTag;
  using Provider = Provided<ProviderTag, QuestProgress*>;

 protected:
  ~QuestProgress() = default;
};

}  // namespace emberwall
