// The achievement family: one lifelong record per row of the achievement table, paired by position. All
// records of one target use the threshold of the first such record's current step.
#pragma once

#include <memory>
#include <vector>

#include "config/quest_enums.h"
#include "lobby/quests/subject.h"
#include "player/achievement.h"

namespace emberwall {

struct AchievementRow;
struct QuestTables;
class QuestHost;
class UserAchievementData;

class AchievementSubject : public Subject<EAchievementTarget> {
 public:
  // Takes the saved records for the table's rows, makes step-0 records for rows the save lacks, and writes
  // the list back, so records past the table's end leave the save and new ones join it.
  void LoadData(UserAchievementData& section, const QuestTables& tables);
  void AddAchievement(std::shared_ptr<Achievement> achievement);
  // The first record of the target, or null.
  std::shared_ptr<Achievement> GetAchievement(EAchievementTarget target) const;

  std::vector<std::shared_ptr<Achievement>> achievements;
};

class AchievementManager {
 public:
  void Bind(std::shared_ptr<const QuestTables> tables, std::shared_ptr<QuestHost> host);
  void Init();
  // Ignored for a target no record has.
  void NotifyAchievement(EAchievementTarget target, int amount);
  void TryClaimAchievementReward(const std::shared_ptr<Achievement>& data, const AchievementRow& config);
  bool HasUnClaimedReward() const;
  const std::vector<std::shared_ptr<Achievement>>& Achievements() const {
    return achievementSubject_.achievements;
  }
  // The row a record pairs with (by position), or null.
  const AchievementRow* RowOf(const std::shared_ptr<Achievement>& data) const;

 private:
  std::shared_ptr<const QuestTables> tables_;
  std::shared_ptr<QuestHost> host_;
  AchievementSubject achievementSubject_;
};

}  // namespace emberwall
