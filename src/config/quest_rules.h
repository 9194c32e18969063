// The rules every quest board holds, shared by the daily and weekly tables: one row per target, reported
// targets only, targets above 0, and milestones rising in equal steps to at most the points on offer.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/content_check.h"
#include "engine/data/enum.h"

namespace emberwall {

struct QuestRowFacts {
  int id;
  int target;  // the enum's value
  std::string_view target_name;
  bool target_reported;
  int target_amount;
  int point;
};

void CheckQuestBoard(ember::ContentReport& report, const std::string& file, std::string_view rows_name,
                     const std::vector<QuestRowFacts>& rows, std::string_view milestones_name,
                     const std::vector<int>& milestones);

// The same over a table's own rows and milestone rows; `reported(target)` says whether the game reports it.
template <typename Row, typename Step, typename Reported>
void CheckQuestTable(ember::ContentReport& report, const std::string& file, std::string_view rows_name,
                     const std::vector<Row>& rows, std::string_view milestones_name,
                     const std::vector<Step>& steps, Reported reported) {
  std::vector<QuestRowFacts> facts;
  for (const Row& row : rows) {
    facts.push_back({row.id, static_cast<int>(row.questTarget), ember::EnumName(row.questTarget),
                     reported(row.questTarget), row.targetAmount, row.point});
  }
  std::vector<int> milestones;
  for (const Step& step : steps) milestones.push_back(step.milestone);
  CheckQuestBoard(report, file, rows_name, facts, milestones_name, milestones);
}

}  // namespace emberwall
