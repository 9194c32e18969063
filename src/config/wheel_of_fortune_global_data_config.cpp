/*
 * Answers lookups of stage rewards, stage experience and slices, and checks the table's contents.
 * Stage lookups go by row position and never read the row's own stage field, so they match the
 * data only while the rows run 1, 2, 3 in order, which the table rule checks.
 */
#include "config/wheel_of_fortune_global_data_config.h"

#include "config/global_data_config_reader.h"
#include "config/table_checks.h"
#include "foundation/localization.h"

namespace emberwall {

EMBER_TABLE(WheelOfFortuneGlobalDataConfig, WheelOfFortuneGlobalDataConfig, "WheelOfFortuneGlobalDataConfig",
            AtStart, 34)

std::string LuckyWheelElement::GetDescription() const {
  return ExtensionLocalization::GetString(ExtensionLocalization::LUCKY_WHEEL_ELEMENT_TABLE,
                                          std::to_string(id), "");
}

GameResourcePtr WheelOfFortuneGlobalDataConfig::GetRewardByStage(int stage) const {
  // Stages count from 1: with 5 rows, stage 5 reads row 4, while stages 0 and 6 give null.
  if (stage < 1 || stage > MaxStage()) return nullptr;
  return rewardDataConfigs[static_cast<std::size_t>(stage - 1)].reward;
}

int WheelOfFortuneGlobalDataConfig::GetMaxExpStage(int stage) const {
  if (stage < 1 || stage > MaxStage()) return 0;
  return rewardDataConfigs[static_cast<std::size_t>(stage - 1)].value;
}

const LuckyWheelElement* WheelOfFortuneGlobalDataConfig::GetElementById(int id) const {
  // Positions count from 0, unlike stages: with 8 slices, 0 to 7 are valid. The pointer aims into
  // the vector, so changing the vector can invalidate it.
  if (id < 0 || static_cast<std::size_t>(id) >= luckyWheelElements.size()) return nullptr;
  return &luckyWheelElements[static_cast<std::size_t>(id)];
}

TABLE_RULE(WheelStagesAndSlices) {
  const auto* wheel = tables.Get<WheelOfFortuneGlobalDataConfig>("WheelOfFortuneGlobalDataConfig");
  if (!wheel) return;
  const std::string file = "WheelOfFortuneGlobalDataConfig.json";
  if (wheel->luckyWheelElements.empty())
    report.Problem(file, "luckyWheelElements", "expected the wheel's slices");
  // An empty list needs its own report, since the loop below would pass over it silently.
  if (wheel->scaleValue.empty()) report.Problem(file, "scaleValue", "expected a multiplier for page 1");
  for (std::size_t i = 0; i < wheel->scaleValue.size(); ++i) {
    if (wheel->scaleValue[i] < 1)
      report.Problem(file, Place("scaleValue", i), "expected a multiplier of 1 or more");
  }
  for (std::size_t i = 0; i < wheel->rewardDataConfigs.size(); ++i) {
    const WheelOfFortuneRewardDataConfig& row = wheel->rewardDataConfigs[i];
    // A gap or a duplicate breaks the match of row and stage: for stages 1, 2, 2 the third row is
    // reported, as 3 was expected.
    if (row.stage != static_cast<int>(i) + 1) {
      report.Problem(file, Place("rewardDataConfigs", i, "stage"), "expected stage " + std::to_string(i + 1));
    }
    if (row.value < 1)
      report.Problem(file, Place("rewardDataConfigs", i, "value"), "expected experience above 0");
    if (!row.reward) report.Problem(file, Place("rewardDataConfigs", i, "reward"), "expected a reward");
  }
}

}  // namespace emberwall
