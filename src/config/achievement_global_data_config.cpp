/*
 * Answers lookups on the achievement table and checks its rows. Step rows are found by their step
 * number, not their position. The GetStep methods go through Need and throw on a missing step,
 * while both GetTargetAmount overloads return 0 instead. The rule at the end reports rows that
 * break what these lookups rely on, such as unique ids and targets and steps in order.
 */
#include "config/achievement_global_data_config.h"

#include <stdexcept>

#include "config/global_data_config_reader.h"
#include "config/quest_board_data_config.h"
#include "config/table_checks.h"
#include "foundation/localization.h"
#include "foundation/text_arguments.h"

namespace emberwall {

EMBER_TABLE(AchievementConfig, AchievementGlobalDataConfig, "AchievementGlobalDataConfig", AtStart, 1)

const AchievementProgressDataConfig* AchievementDataConfig::GetProgressDataConfig(int step) const {
  for (const AchievementProgressDataConfig& row : progressDataConfigs) {
    if (row.step == step) return &row;
  }
  return nullptr;
}

namespace {

// Turns a missing step into an exception that names the achievement and step, so the caller gets a
// reference it need not test.
const AchievementProgressDataConfig& Need(const AchievementDataConfig& achievement, int step) {
  const AchievementProgressDataConfig* row = achievement.GetProgressDataConfig(step);
  if (!row) {
    throw std::out_of_range("achievement " + std::to_string(achievement.id) + " has no step " +
                            std::to_string(step));
  }
  return *row;
}

}  // namespace

BigNumber AchievementDataConfig::GetStepTargetAmount(int step) const {
  return Need(*this, step).targetAmount;
}
GameResourcePtr AchievementDataConfig::GetStepReward(int step) const { return Need(*this, step).reward; }

int AchievementDataConfig::GetLastStep() const {
  if (progressDataConfigs.empty())
    throw std::out_of_range("achievement " + std::to_string(id) + " has no steps");
  // Takes the last row, not the highest number, so it relies on ascending steps: rows 0, 1, 2 give
  // 2.
  return progressDataConfigs.back().step;
}

std::string AchievementDataConfig::FormatDescription(std::string_view text, int step) const {
  const AchievementProgressDataConfig* row = GetProgressDataConfig(step);
  // A step without a row still yields the text, with {0} filled by an empty string.
  return FillArguments(text, {row ? row->targetAmount.ToStringUI() : std::string()});
}

std::string AchievementDataConfig::GetDescription(int step) const {
  return FormatDescription(ExtensionLocalization::GetString(AchievementGlobalDataConfig::ACHIEVEMENT_TABLE,
                                                            std::to_string(id), ""),
                           step);
}

BigNumber AchievementGlobalDataConfig::GetTargetAmount(int id, int step) const {
  for (const AchievementDataConfig& achievement : achievementDataConfigs) {
    if (achievement.id != id) continue;
    const AchievementProgressDataConfig* row = achievement.GetProgressDataConfig(step);
    // The first row with this id settles the answer; if it lacks the step, the result is 0 and no
    // later row is tried.
    return row ? row->targetAmount : BigNumber::ZERO();
  }
  return BigNumber::ZERO();
}

BigNumber AchievementGlobalDataConfig::GetTargetAmount(EAchievementTarget target, int step) const {
  for (const AchievementDataConfig& achievement : achievementDataConfigs) {
    if (achievement.target != target) continue;
    const AchievementProgressDataConfig* row = achievement.GetProgressDataConfig(step);
    return row ? row->targetAmount : BigNumber::ZERO();
  }
  return BigNumber::ZERO();
}

namespace {

// Every target but None is reported: the levels and login days as standings, the rest as events.
bool IsReported(EAchievementTarget target) { return target != EAchievementTarget::None; }

}  // namespace

// Ladders of two or more steps from 0 with no gap, rising lifetime totals above 0; one row per target.
TABLE_RULE(AchievementLadders) {
  const auto* achievements = tables.Get<AchievementGlobalDataConfig>("AchievementGlobalDataConfig");
  if (!achievements) return;
  const std::string file = "AchievementGlobalDataConfig.json";
  const auto& rows = achievements->achievementDataConfigs;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const AchievementDataConfig& row = rows[i];
    if (!IsReported(row.target)) {
      report.Problem(file, Place("achievementDataConfigs", i, "target"),
                     "expected a target the game reports, not " + std::string(ember::EnumName(row.target)));
    }
    // Each row is compared only with those before it, so a repeated pair is reported once, at the
    // later row. Three rows sharing an id give three reports: one at the second row and two at the
    // third.
    for (std::size_t j = 0; j < i; ++j) {
      if (rows[j].id == row.id)
        report.Problem(file, Place("achievementDataConfigs", i, "id"), "expected a unique id");
      if (rows[j].target == row.target) {
        report.Problem(file, Place("achievementDataConfigs", i, "target"), "expected one row per target");
      }
    }
    if (row.progressDataConfigs.size() < 2) {
      report.Problem(file, Place("achievementDataConfigs", i, "progressDataConfigs"),
                     "expected two steps or more");
    }
    for (std::size_t s = 0; s < row.progressDataConfigs.size(); ++s) {
      const AchievementProgressDataConfig& step = row.progressDataConfigs[s];
      std::string place = Place("achievementDataConfigs", i) + "." + Place("progressDataConfigs", s);
      // Requires the step number to equal the row's index: steps 0, 1, 3 are reported at index 2,
      // which expected 2.
      if (step.step != static_cast<int>(s)) {
        report.Problem(file, place + ".step", "expected step " + std::to_string(s) + ": steps count from 0");
      }
      // Step 0 is measured against zero and later steps against the one before, strictly: targets
      // 10, 50, 50 fail at the third. The s == 0 case also keeps the index s - 1 from running
      // below the vector.
      bool rising = s == 0 ? step.targetAmount > BigNumber::ZERO()
                           : step.targetAmount > row.progressDataConfigs[s - 1].targetAmount;
      if (!rising)
        report.Problem(file, place + ".targetAmount", "expected a total above 0 and above the step before");
      if (!step.reward) report.Problem(file, place + ".reward", "expected a reward");
    }
  }
}

}  // namespace emberwall
