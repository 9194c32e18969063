// The weekly quest family: every row of the weekly quest table is one quest of the ISO week, rebuilt each
// week. A quest completes when its target's reports reach the first row's amount for that target (no amount,
// no completion, when no row has the target); the board's rules are the quest board's (quest_board.h).
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "config/quest_enums.h"
#include "lobby/quests/quest_board.h"
#include "player/weekly_quest.h"

namespace emberwall {

class UserWeeklyQuestData;
struct WeeklyQuestProgressStepData;
class WeeklyQuestSubject;

struct WeeklyQuestFamily {
  using Target = EWeeklyQuestTarget;
  using Quest = WeeklyQuest;
  using Section = UserWeeklyQuestData;
  using Step = WeeklyQuestProgressStepData;
  using Subject = WeeklyQuestSubject;
  static constexpr Target kLastTarget = EWeeklyQuestTarget::UpgradeLegion;
  static constexpr const char* kName = "weekly";

  static const std::vector<QuestRow<EWeeklyQuestTarget>>& Rows(const QuestTables& tables);
  static std::vector<std::shared_ptr<WeeklyQuest>>& Saved(UserWeeklyQuestData& section);
  static bool IsCurrent(const UserWeeklyQuestData& section);
  static void Rebuild(UserWeeklyQuestData& section, const QuestTables& tables);
  static std::optional<BigNumber> Threshold(const QuestTables& tables, EWeeklyQuestTarget target);
  static UserWeeklyQuestData& SectionOf(QuestHost& host);
};

class WeeklyQuestSubject : public QuestBoardSubject<WeeklyQuestFamily> {
 public:
  WeeklyQuestSubject() = default;
  WeeklyQuestSubject(const WeeklyQuestSubject&) = delete;
  WeeklyQuestSubject& operator=(const WeeklyQuestSubject&) = delete;

  std::vector<std::shared_ptr<WeeklyQuest>>& weeklyQuests = quests;
};

class WeeklyQuestManager : public QuestBoardManager<WeeklyQuestFamily> {
 public:
  // A board of another week (also a later one: the clock was set back) is rebuilt.
  void CheckResetThisWeek() { RebuildWhenDue(); }
  void SetNewWeeklyQuest() { Rebuild(); }
  void TryClaimWeeklyQuestReward(const std::shared_ptr<WeeklyQuest>& data, int point) {
    TryClaimQuestReward(data, point);
  }
  UserWeeklyQuestData& WeeklyQuestData() const { return BoardSection(); }
};

}  // namespace emberwall
