// What the player did on each UTC day that offers react to (heroes recruited, artifact chests opened, hero
// level upgrades): a running total and one record per day for the last 60 days, today included.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/type_info.h"

namespace emberwall {

class UserActivityCounter {
 public:
  void AddRecruitCount(int amount) { recruitCount += amount; }
  void AddArtifactGachaCount(int amount) { artifactGachaCount += amount; }
  void AddHeroLevelUpgradeCount(int amount) { heroLevelUpgradeCount += amount; }

  int recruitCount = 0;
  int artifactGachaCount = 0;  // keys spent on the artifact chest
  int heroLevelUpgradeCount = 0;

  DESCRIBE(UserActivityCounter, void, recruitCount, artifactGachaCount, heroLevelUpgradeCount)
};

class UserDailyActivityData {
 public:
  int dayIndex = -1;
  UserActivityCounter activity;

  DESCRIBE(UserDailyActivityData, void, dayIndex, activity)
};

class UserActivityData {
 public:
  static constexpr int MAX_HISTORY_DAYS = 60;

  void Initialize() { EnsureCurrentDay(); }
  // Today's record, made when missing, after dropping records older than the history holds.
  std::shared_ptr<UserDailyActivityData> EnsureCurrentDay();
  std::shared_ptr<UserDailyActivityData> GetOrCreateDailyActivity(int day_index);
  // Amounts below 1 change nothing.
  void AddRecruitCount(int amount);
  void AddArtifactGachaCount(int amount);
  int GetRecruitCount() { return EnsureCurrentDay()->activity.recruitCount; }
  int GetArtifactGachaCount() { return EnsureCurrentDay()->activity.artifactGachaCount; }
  int GetHeroUpgradeCount() { return EnsureCurrentDay()->activity.heroLevelUpgradeCount; }
  int GetTotalRecruitCount() const { return totalActivity.recruitCount; }
  int GetTotalArtifactGachaCount() const { return totalActivity.artifactGachaCount; }
  // Today and the days before it; records dated after today count too.
  int GetRecruitCountInLastDays(int days) const;
  int GetArtifactGachaCountInLastDays(int days) const;
  int GetRecruitCountInCurrentUtcWeek() const;
  int GetArtifactGachaCountInCurrentUtcWeek() const;

  UserActivityCounter totalActivity;
  std::vector<std::shared_ptr<UserDailyActivityData>> dailyActivities;

  DESCRIBE(UserActivityData, void, totalActivity, dailyActivities)
};

}  // namespace emberwall
