// What the daily and the weekly quest tables share. A quest completes when its counter reaches
// `targetAmount`; claiming it adds its `point` to the period's total (its `rewards` are never paid), and a
// milestone pays its rewards once the total reaches it. A row's text is keyed by its decimal id, with {0}
// for the target amount. Each table's rows add their own target, and its milestones their own name.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "config/game_resource.h"
#include "config/quest_enums.h"
#include "engine/core/type_info.h"

namespace emberwall {

struct QuestBoardDataConfig {
  int id = 0;
  EQuestCollectType type = EQuestCollectType::None;
  int targetAmount = 0;
  GameResourceList rewards;
  std::string description;  // authoring text
  int point = 0;

  // `text` (the localised string of the row) with every "{0}" replaced by the target amount.
  std::string FormatDescription(std::string_view text) const;
  // The row's text in the string table `table`, formatted.
  std::string DescriptionIn(std::string_view table) const;

  DESCRIBE(QuestBoardDataConfig, void, id, type, targetAmount, rewards, description, point)
};

struct QuestProgressStepDataConfig {
  int milestone = 0;
  GameResourceList rewards;

  DESCRIBE(QuestProgressStepDataConfig, void, milestone, rewards)
};

// The first row with the id, or with the target; null when no row has it.
template <typename Row>
const Row* FirstQuestRowWithId(const std::vector<Row>& rows, int id) {
  for (const Row& row : rows) {
    if (row.id == id) return &row;
  }
  return nullptr;
}
template <typename Row, typename Target>
const Row* FirstQuestRowWithTarget(const std::vector<Row>& rows, Target target) {
  for (const Row& row : rows) {
    if (row.questTarget == target) return &row;
  }
  return nullptr;
}

}  // namespace emberwall
