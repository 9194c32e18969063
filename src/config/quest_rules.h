// The rules every quest board holds, shared by the daily and weekly tables: one row per target, reported
// targets only, targets above 0, and milestones rising in equal steps to at most the points on offer.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/content_check.h"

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

}  // namespace emberwall
