// The progress record behind every daily and weekly quest, achievement and codex entry: which row it was made
// from, how far it is and whether its reward was taken. The save stores these records as they are; the quest
// rules hold the same shared records as observers, so progress counted by a rule is progress in the save.
//
// An observer hears every report of its family; each family's record decides what a report means for it.
// The threshold rides along with the report: daily quests always get one (0 when no row has the target),
// weekly quests none when no row has it, which means "count but never complete".
#pragma once

#include <optional>
#include <string>

#include "engine/core/type_info.h"
#include "engine/data/enum.h"
#include "foundation/big_number.h"

namespace emberwall {

EMBER_ENUM(EQuestStatus, None = 0, InProgress = 1, Completed = 2, Claimed = 3)

template <typename T>
class Observer : public ember::Record {
 public:
  // `amount` is what the player did (a count, a multiplier or a total), never negative.
  virtual void OnNotify(const T& quest_target, int amount, const std::optional<BigNumber>& threshold) = 0;
};

template <typename T>
class Quest : public Observer<T> {
 public:
  static constexpr int kMaxProgress = 2147483647;

  int id = 0;  // the row it was made from; a running number for codex records
  EQuestStatus status = EQuestStatus::None;
  int currentProgress = 0;  // the whole reported amount; a claim never lowers it

  void OnNotify(const T&, int, const std::optional<BigNumber>&) override {}
  virtual void Init() {}
  virtual void Load() {}
  virtual void OnCollect(int) { currentProgress += 1; }
  virtual void OnClaim() { status = EQuestStatus::Claimed; }
  virtual std::string GetDescription() const { return {}; }
  virtual bool IsStatus(EQuestStatus quest_status) const { return status == quest_status; }

  // Adds a report to the count, stopping at the largest int rather than wrapping round.
  void AddProgress(int amount) {
    long long sum = static_cast<long long>(currentProgress) + amount;
    currentProgress = sum > kMaxProgress ? kMaxProgress : static_cast<int>(sum);
  }
  EQuestStatus GetStatus() const { return status; }
  void SetStatus(EQuestStatus new_status) { status = new_status; }
};

// One quest of a board (the daily or the weekly quests): made from one row of its table, it counts the
// reports of its target and completes at the threshold the report brings; a report without one counts but
// never completes it. A claimed quest hears nothing more.
template <typename T>
class BoardQuest : public Quest<T> {
 public:
  T target = T::None;

  using Quest<T>::Init;
  // A fresh quest of the row with this id and target.
  void Init(int row_id, T row_target) {
    this->id = row_id;
    this->status = EQuestStatus::InProgress;
    this->currentProgress = 0;
    target = row_target;
  }
  void OnNotify(const T& quest_target, int amount, const std::optional<BigNumber>& threshold) override {
    if (this->IsStatus(EQuestStatus::Claimed) || quest_target != target) return;
    this->AddProgress(amount);
    if (threshold && !this->IsStatus(EQuestStatus::Completed) &&
        BigNumber(this->currentProgress) >= *threshold)
      this->status = EQuestStatus::Completed;
  }
  virtual T GetQuestTarget() const { return target; }
};

}  // namespace emberwall
