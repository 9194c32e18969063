// What the quest screen's daily and weekly panels read of their family: the table rows (texts and milestone
// rewards), the live records the rules count on, the save section's points and milestones, the claims, the
// time to the next reset and the rebuild event. One panel, row and cell template serves both families.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "foundation/date_time.h"

namespace emberwall {

struct DailyQuestDataConfig;
struct DailyQuestProgressStepDataConfig;
struct DailyQuestProgressStepData;
class UserDailyQuestData;
class DailyQuest;
struct WeeklyQuestDataConfig;
struct WeeklyQuestProgressStepDataConfig;
struct WeeklyQuestProgressStepData;
class UserWeeklyQuestData;
class WeeklyQuest;

struct DailyQuestScreenFamily {
  using Config = DailyQuestDataConfig;
  using StepConfig = DailyQuestProgressStepDataConfig;
  using Record = DailyQuest;
  using Step = DailyQuestProgressStepData;
  using Section = UserDailyQuestData;

  static const std::vector<Config>& Rows();
  static const std::vector<StepConfig>& Milestones();
  // The board's records, by position with the rows; null without the quest rules.
  static const std::vector<std::shared_ptr<Record>>* Records();
  static Section* SectionData();
  static std::string Description(const Config& row);
  static void Claim(const std::shared_ptr<Record>& data, const Config& row);
  static void ClaimStep(const std::shared_ptr<Step>& step);
  static TimeSpan UntilReset();
  static ember::Event<>& OnRefreshed();
};

struct WeeklyQuestScreenFamily {
  using Config = WeeklyQuestDataConfig;
  using StepConfig = WeeklyQuestProgressStepDataConfig;
  using Record = WeeklyQuest;
  using Step = WeeklyQuestProgressStepData;
  using Section = UserWeeklyQuestData;

  static const std::vector<Config>& Rows();
  static const std::vector<StepConfig>& Milestones();
  static const std::vector<std::shared_ptr<Record>>* Records();
  static Section* SectionData();
  static std::string Description(const Config& row);
  static void Claim(const std::shared_ptr<Record>& data, const Config& row);
  static void ClaimStep(const std::shared_ptr<Step>& step);
  static TimeSpan UntilReset();
  static ember::Event<>& OnRefreshed();
};

}  // namespace emberwall
