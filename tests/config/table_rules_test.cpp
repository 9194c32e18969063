/*
 * Runs the table rules over a good and a broken set of fixtures, and checks that reading itself
 * rejects unknown names. Rule problems come back as a list of texts, while reading errors arrive
 * as a ContentError; both must name the file or the place of the fault.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "config/artifact_upgrade_cost_global_data_config.h"
#include "config/recon_global_data_config.h"
#include "engine/core/error.h"
#include "table_fixtures.h"

namespace emberwall {
namespace {

using ::testing::Contains;
using ::testing::HasSubstr;
using testing::RuleProblems;

// Used for both folders, so each needs a file for every name here.
const std::vector<std::string> kTables = {
    "ArtifactGlobalDataConfig",    "ArtifactUpgradeCostGlobalDataConfig", "ReconGlobalDataConfig",
    "ResourceGlobalDataConfig",    "DailyQuestGlobalDataConfig",          "WeeklyQuestGlobalDataConfig",
    "AchievementGlobalDataConfig", "DailyLoginGlobalDataConfig",          "Login3DayGlobalDataConfig",
    "UserProfileGlobalDataConfig"};

TEST(TableRules, GoodTablesPass) { EXPECT_THAT(RuleProblems("good", kTables), ::testing::IsEmpty()); }

TEST(TableRules, BrokenTablesAreNamedWithTheirPlace) {
  std::vector<std::string> problems = RuleProblems("broken", kTables);
  // Each entry is only a part of a problem text, and further problems are allowed. The index in a
  // place counts from 0, so dataList[1] is the second row, where level 2 is expected.
  for (std::string_view expected : {
           "ArtifactUpgradeCostGlobalDataConfig.json: dataConfigs[0].dataList[1].level: expected level 2",
           "ArtifactUpgradeCostGlobalDataConfig.json: dataConfigs[0].dataList[0].resources[1]: expected each "
           "cost",
           "DailyQuestGlobalDataConfig.json: dailyQuestDataConfigs[0].questTarget: expected a target the "
           "game reports",
           "DailyQuestGlobalDataConfig.json: dailyQuestDataConfigs[1].targetAmount: expected 1 or more",
           "DailyQuestGlobalDataConfig.json: dailyQuestRewardDataConfigs[1].milestone: expected milestones "
           "in equal",
           "AchievementGlobalDataConfig.json: achievementDataConfigs[0].progressDataConfigs[0].step: "
           "expected step 0",
           "AchievementGlobalDataConfig.json: achievementDataConfigs[0].progressDataConfigs[1].targetAmount",
       }) {
    EXPECT_THAT(problems, Contains(HasSubstr(std::string(expected))));
  }
}

TEST(TableReading, UnknownFieldsAndEnumMembersAreErrorsWithTheirPlace) {
  ReconGlobalDataConfig recon;
  try {
    ember::LoadTableFile(testing::FixturePath("broken", "UnknownField"), recon);
    // Reached only if nothing was thrown. An exception of another type is not caught below and
    // fails the test as well.
    FAIL() << "an unknown field was read";
  } catch (const ember::ContentError& error) {
    EXPECT_THAT(error.what(), HasSubstr("UnknownField.json"));
    EXPECT_THAT(error.what(), HasSubstr("smallRewardIntervall"));
  }
  ArtifactUpgradeCostGlobalDataConfig costs;
  try {
    ember::LoadTableFile(testing::FixturePath("broken", "UnknownEnum"), costs);
    FAIL() << "an unknown tier was read";
  } catch (const ember::ContentError& error) {
    // The place leads through the list index to the field, so a bad enum value can be found in a
    // long table.
    EXPECT_THAT(error.what(), HasSubstr("dataConfigs[0].tier"));
  }
}

}  // namespace
}  // namespace emberwall
