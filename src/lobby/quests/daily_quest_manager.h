// The daily quest family: every row of the daily quest table is one quest of the day, rebuilt each UTC day.
// A quest completes when its target's reports reach the first row's amount for that target; its claim pays
// the row's points into the day's total, and the point milestones open as the total reaches them.
#pragma once

#include <memory>
#include <vector>

#include "config/quest_enums.h"
#include "lobby/quests/subject.h"
#include "player/daily_quest.h"

namespace emberwall {

struct QuestTables;
class QuestHost;
class UserDailyQuestData;
struct DailyQuestProgressStepData;

class DailyQuestSubject : public Subject<EDailyQuestTarget> {
 public:
  // Quests and rows pair by position. An empty section gets quests of every row that live in memory only;
  // a section shorter than the table gets such quests for the missing rows. Observers of earlier loads stay
  // subscribed: rows still on screen from before go on counting.
  void LoadData(const UserDailyQuestData& section, const QuestTables& tables);
  // A fresh quest of the target; none for None. Throws std::out_of_range naming "target" for a value
  // outside the enum.
  static std::shared_ptr<DailyQuest> GenerateQuest(EDailyQuestTarget target);

  std::vector<std::shared_ptr<DailyQuest>> dailyQuests;

 private:
  void AddNewQuests(const QuestTables& tables, std::size_t start_index);
  void Add(std::shared_ptr<DailyQuest> quest);
};

class DailyQuestManager {
 public:
  void Bind(std::shared_ptr<const QuestTables> tables, std::shared_ptr<QuestHost> host);
  // Rebuilds a board of an earlier day, then loads the subject.
  void Init();
  void CheckRefreshedToday();
  void Reset();
  void SetNewDailyQuest();
  void NotifyQuest(EDailyQuestTarget target, int amount);
  void TryClaimDailyQuestReward(const std::shared_ptr<DailyQuest>& data, int point);
  void TryClaimProgressReward(const std::shared_ptr<DailyQuestProgressStepData>& step_data);
  bool HasUnclaimedQuest() const;
  bool HasUnClaimedProgressReward() const;
  bool HasUnClaimedReward() const { return HasUnclaimedQuest() || HasUnClaimedProgressReward(); }

  UserDailyQuestData& DailyQuestData() const;
  DailyQuestSubject& Subject() { return dailyQuestSubject_; }

 private:
  std::shared_ptr<const QuestTables> tables_;
  std::shared_ptr<QuestHost> host_;
  DailyQuestSubject dailyQuestSubject_;
};

}  // namespace emberwall
