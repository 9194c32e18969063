// The seven-day login calendar. The first page is `dailyLoginDataConfigs`; when `loop` is set the calendar
// goes on with `loopRewards`, a page of the same length, repeated. Login-count milestones come every `step`
// days and cycle through their rows, `numberOfPage` to a page.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "config/daily_login_data_config.h"
#include "config/global_data_config.h"
#include "engine/core/type_info.h"

namespace emberwall {

struct DailyLoginProgressStepDataConfig {
  int requiredDay = 0;  // read by the older login record only
  GameResourcePtr reward;

  DESCRIBE(DailyLoginProgressStepDataConfig, void, requiredDay, reward)
};

class DailyLoginGlobalDataConfig final : public GlobalDataConfig {
 public:
  int step = 0;
  std::vector<DailyLoginProgressStepDataConfig> dailyLoginProgressStepDataConfigs;
  std::vector<DailyLoginDataConfig> dailyLoginDataConfigs;
  bool loop = false;
  std::vector<DailyLoginDataConfig> loopRewards;

  std::string_view SheetLoadName() const override { return "DailyLoginGlobalDataConfig"; }

  bool Loop() const { return loop; }
  int TotalReward() const { return static_cast<int>(dailyLoginDataConfigs.size()); }
  int Step() const { return step; }
  const std::vector<DailyLoginProgressStepDataConfig>& DailyLoginProgressStepDataConfigs() const {
    return dailyLoginProgressStepDataConfigs;
  }

  int GetPageByDay(int day) const;
  // No value for a day before 1, or past the page without `loop`.
  std::optional<int> GetIndexByDay(int day) const;
  bool IsExpired(int day) const { return !loop && day > TotalReward(); }
  // The page's rows; null for a day before 1.
  const std::vector<DailyLoginDataConfig>* GetDailyLoginDataConfigs(int day) const;
  const DailyLoginDataConfig* GetDailyLoginDataConfig(int day) const;
  int GetPageProgressByDay(int day, int numberOfPage) const;
  std::vector<const DailyLoginProgressStepDataConfig*> GetDailyLoginProgressStepDataConfig(
      int day, int numberOfPage) const;

  DESCRIBE(DailyLoginGlobalDataConfig, void, step, dailyLoginProgressStepDataConfigs, dailyLoginDataConfigs,
           loop, loopRewards)
};

}  // namespace emberwall
