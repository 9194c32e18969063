// The weekly quest family: every row of the weekly quest table is one quest of the ISO week, rebuilt each
// week. A quest completes when its target's reports reach the first row's amount for that target (no amount,
// no completion, when no row has the target); its claim pays
// the row's points into the week's total, and the point milestones open as the total reaches them.
#pragma once

#include <memory>
#include <vector>

#include "config/quest_enums.h"
#include "lobby/quests/subject.h"
#include "player/weekly_quest.h"

namespace emberwall {

struct QuestTables;
class QuestHost;
class UserWeeklyQuestData;
struct WeeklyQuestProgressStepData;

class WeeklyQuestSubject : public Subject<EWeeklyQuestTarget> {
 public:
  // Quests and rows pair by position. An empty section gets quests of every row that live in memory only;
  // a section shorter than the table gets such quests for the missing rows. Observers of earlier loads stay
  // subscribed: rows still on screen from before go on counting.
  void LoadData(const UserWeeklyQuestData& section, const QuestTables& tables);
  // A fresh quest of the target; none for None. Throws std::out_of_range naming "target" for a value
  // outside the enum.
  static std::shared_ptr<WeeklyQuest> GenerateQuest(EWeeklyQuestTarget target);

  std::vector<std::shared_ptr<WeeklyQuest>> weeklyQuests;

 private:
  void AddNewQuests(const QuestTables& tables, std::size_t start_index);
  void Add(std::shared_ptr<WeeklyQuest> quest);
};

class WeeklyQuestManager {
 public:
  void Bind(std::shared_ptr<const QuestTables> tables, std::shared_ptr<QuestHost> host);
  // Rebuilds a board of another week (also a later one: the clock was set back), then loads the subject.
  void Init();
  void CheckResetThisWeek();
  void Reset();
  void SetNewWeeklyQuest();
  void NotifyQuest(EWeeklyQuestTarget target, int amount);
  void TryClaimWeeklyQuestReward(const std::shared_ptr<WeeklyQuest>& data, int point);
  void TryClaimProgressReward(const std::shared_ptr<WeeklyQuestProgressStepData>& step_data);
  bool HasUnclaimedQuest() const;
  bool HasUnClaimedProgressReward() const;
  bool HasUnClaimedReward() const { return HasUnclaimedQuest() || HasUnClaimedProgressReward(); }

  UserWeeklyQuestData& WeeklyQuestData() const;
  WeeklyQuestSubject& Subject() { return weeklyQuestSubject_; }

 private:
  std::shared_ptr<const QuestTables> tables_;
  std::shared_ptr<QuestHost> host_;
  WeeklyQuestSubject weeklyQuestSubject_;
};

}  // namespace emberwall
