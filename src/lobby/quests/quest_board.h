// A quest board: the rules that the daily and the weekly quests share. Every row of the family's table is
// one quest of the period; the board is rebuilt when its period has passed, a quest completes when its
// target's reports reach the first row's amount for that target, its claim pays the row's points into the
// period's total, and the point milestones open as the total reaches them.
//
// A family names its types and answers a few questions about its tables and its save section:
//   Target, Quest, Section, Step, Subject   the target enum, the quest record, the save section, its
//   milestone
//                                           and the family's subject
//   kLastTarget, kName                      the highest target there is, and "daily" or "weekly" for errors
//   Rows(tables), Saved(section)            the table's rows and the section's stored quests
//   IsCurrent(section), Rebuild(section, tables), Threshold(tables, target), SectionOf(host)
// The members are defined once, in quest_board.cpp, for the two families.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "foundation/big_number.h"
#include "lobby/quests/subject.h"

namespace emberwall {

struct QuestTables;
class QuestHost;
template <typename Target>
struct QuestRow;

template <typename Family>
class QuestBoardSubject : public Subject<typename Family::Target> {
 public:
  using Target = typename Family::Target;
  using QuestRecord = typename Family::Quest;

  // Quests and rows pair by position. A section shorter than the table (an empty one, or one saved before
  // rows were added) gets quests for the missing rows, which join the section, so their progress and claims
  // are kept like the others'. The records of an earlier load are dropped from the observers, so they count
  // no more.
  void LoadData(typename Family::Section& section, const QuestTables& tables);
  // A fresh quest of the target; none for None. Throws std::out_of_range naming "target" for a value
  // outside the enum.
  static std::shared_ptr<QuestRecord> GenerateQuest(Target target);

  std::vector<std::shared_ptr<QuestRecord>> quests;

 private:
  void AddNewQuests(const QuestTables& tables, std::vector<std::shared_ptr<QuestRecord>>& saved);
  void Add(std::shared_ptr<QuestRecord> quest);
};

template <typename Family>
class QuestBoardManager {
 public:
  using Target = typename Family::Target;
  using QuestRecord = typename Family::Quest;
  using Section = typename Family::Section;
  using BoardSubject = typename Family::Subject;

  void Bind(std::shared_ptr<const QuestTables> tables, std::shared_ptr<QuestHost> host);
  // Rebuilds a board of an earlier period, then loads the subject.
  void Init();
  void Reset();
  void NotifyQuest(Target target, int amount);
  void TryClaimProgressReward(const std::shared_ptr<typename Family::Step>& step_data);
  bool HasUnclaimedQuest() const;
  bool HasUnClaimedProgressReward() const;
  bool HasUnClaimedReward() const { return HasUnclaimedQuest() || HasUnClaimedProgressReward(); }
  BoardSubject& Subject() { return subject_; }

 protected:
  void RebuildWhenDue();
  void Rebuild();
  void TryClaimQuestReward(const std::shared_ptr<QuestRecord>& data, int point);
  Section& BoardSection() const;

 private:
  std::shared_ptr<const QuestTables> tables_;
  std::shared_ptr<QuestHost> host_;
  BoardSubject subject_;
};

}  // namespace emberwall
