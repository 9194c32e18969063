// The daily quest family: every row of the daily quest table is one quest of the day, rebuilt each UTC day.
// A quest completes when its target's reports reach the first row's amount for that target; the board's
// rules are the quest board's (quest_board.h).
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "config/quest_enums.h"
#include "lobby/quests/quest_board.h"
#include "player/daily_quest.h"

namespace emberwall {

class UserDailyQuestData;
struct DailyQuestProgressStepData;
class DailyQuestSubject;

struct DailyQuestFamily {
  using Target = EDailyQuestTarget;
  using Quest = DailyQuest;
  using Section = UserDailyQuestData;
  using Step = DailyQuestProgressStepData;
  using Subject = DailyQuestSubject;
  static constexpr Target kLastTarget = EDailyQuestTarget::RecruitLegionOnceMore;
  static constexpr const char* kName = "daily";

  static const std::vector<QuestRow<EDailyQuestTarget>>& Rows(const QuestTables& tables);
  static std::vector<std::shared_ptr<DailyQuest>>& Saved(UserDailyQuestData& section);
  static bool IsCurrent(const UserDailyQuestData& section);
  static void Rebuild(UserDailyQuestData& section, const QuestTables& tables);
  static std::optional<BigNumber> Threshold(const QuestTables& tables, EDailyQuestTarget target);
  static UserDailyQuestData& SectionOf(QuestHost& host);
};

class DailyQuestSubject : public QuestBoardSubject<DailyQuestFamily> {
 public:
  DailyQuestSubject() = default;
  DailyQuestSubject(const DailyQuestSubject&) = delete;
  DailyQuestSubject& operator=(const DailyQuestSubject&) = delete;

  std::vector<std::shared_ptr<DailyQuest>>& dailyQuests = quests;
};

class DailyQuestManager : public QuestBoardManager<DailyQuestFamily> {
 public:
  void CheckRefreshedToday() { RebuildWhenDue(); }
  void SetNewDailyQuest() { Rebuild(); }
  void TryClaimDailyQuestReward(const std::shared_ptr<DailyQuest>& data, int point) {
    TryClaimQuestReward(data, point);
  }
  UserDailyQuestData& DailyQuestData() const { return BoardSection(); }
};

}  // namespace emberwall
