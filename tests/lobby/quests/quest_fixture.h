// A small world for the quest rules: an injected UTC clock, the four save sections, hand-made tables and a
// host that records the saves asked for and the rewards granted.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/clock.h"
#include "engine/core/engine.h"
#include "foundation/time_manager_utc.h"
#include "lobby/quests/quest_host.h"
#include "lobby/quests/quest_manager.h"
#include "player/enemy_codex_data.h"
#include "player/user_achievement_data.h"
#include "player/user_daily_quest_data.h"
#include "player/user_weekly_quest_data.h"

namespace emberwall {

// A reward the tests can tell apart by name.
struct TestReward : ember::Record {
  std::string name;
  DESCRIBE(TestReward, void, name)
};

inline QuestReward Reward(std::string name) {
  auto reward = std::make_shared<TestReward>();
  reward->name = std::move(name);
  return reward;
}

inline std::vector<std::string> Names(const QuestRewardList& rewards) {
  std::vector<std::string> names;
  for (const QuestReward& reward : rewards) {
    names.push_back(reward ? static_cast<TestReward&>(*reward).name : "none");
  }
  return names;
}

class TestHost final : public QuestHost {
 public:
  UserDailyQuestData daily;
  UserWeeklyQuestData weekly;
  UserAchievementData achievements;
  EnemyCodexData codex;
  std::vector<std::string> saves;
  std::vector<std::string> granted;
  int recaps = 0;
  QuestStanding standing;

  UserDailyQuestData& DailyQuestData() override { return daily; }
  UserWeeklyQuestData& WeeklyQuestData() override { return weekly; }
  UserAchievementData& AchievementData() override { return achievements; }
  EnemyCodexData& CodexData() override { return codex; }
  void MarkDirty(std::string_view reason) override { saves.emplace_back(reason); }
  QuestRewardList AddGameResource(const QuestRewardList& rewards) override {
    QuestRewardList given;
    for (const QuestReward& reward : rewards) {
      if (!reward) continue;
      given.push_back(reward);
      granted.push_back(static_cast<TestReward&>(*reward).name);
    }
    return given;
  }
  void ShowRewardRecap(const QuestRewardList&) override { ++recaps; }
  QuestStanding Standing() override { return standing; }
};

inline std::int64_t UtcTicks(int y, int mo, int d, int h = 0) {
  return DateTime::FromParts(y, mo, d, h, 0, 0).ticks;
}

class QuestWorld : public ::testing::Test {
 protected:
  // Wednesday 2024-04-03, noon UTC.
  std::shared_ptr<ember::ManualUtcClock> clock =
      std::make_shared<ember::ManualUtcClock>(UtcTicks(2024, 4, 3, 12));
  ember::Engine engine{{.seed = 1, .utc = clock}};
  std::shared_ptr<QuestTables> tables = std::make_shared<QuestTables>();
  std::shared_ptr<TestHost> host = std::make_shared<TestHost>();

  QuestManager& Start() {
    // The clock and the quests, as the start-up places them.
    if (!TimeManagerUTC::Find()) engine.Persistent().AddChild("Clock").AddComponent<TimeManagerUTC>();
    QuestManager& quests = engine.Persistent().AddChild("Quests").AddComponent<QuestManager>();
    quests.Bind(tables, host);
    quests.Init();
    return quests;
  }
  // Quits and starts again on the same save and tables: a fresh manager.
  QuestManager& Restart() {
    if (QuestManager* old = QuestManager::Find()) old->GetNode().Destroy();
    engine.Frame(0.02);
    return Start();
  }
};

}  // namespace emberwall
