/*
 * Checks when the game modes refill and how often that is saved, with a clock set by hand in place
 * of the real one. The fixture builds the tables, the user data, the clock and the manager in a
 * single scene, then marks the gates and the raid as never reset. Saves go to a counter instead of
 * a file, and Saves() waits for the writer before reading it. Each test moves the day or a stored
 * reset day, calls the manager and compares the counts.
 */
#include "lobby/modes/game_mode_manager.h"

#include <gtest/gtest.h>

#include "../../config/table_fixture.h"
#include "engine/core/clock.h"
#include "foundation/time_manager_utc.h"
#include "player/boss_raid_data.h"
#include "player/dungeon_gate_data.h"
#include "player/user_data.h"
#include "player/user_data_manager.h"
#include "support/shipped_managers.h"

namespace emberwall::testing {
namespace {

constexpr int kMonday = 20'458;  // 2026-01-05

class GameModeManagerTest : public ::testing::Test {
 protected:
  GameModeManagerTest() {
    ember::Node& scene = engine_.CreateScene("SceneLoading");
    loader_ = &::emberwall::testing::Service<GlobalDataConfigLoader>(scene, "Tables");
    loader_->SetFolder(FixtureTables("waves"));
    loader_->Init();
    users_ = &scene.AddChild("Users").AddComponent<UserDataManager>();
    auto data = std::make_shared<UserData>();
    data->Initialize();
    // Day -1 lies before any day the tests set, so the first pass finds a reset due for the gates
    // and the raid.
    data->GoldenDwarfWarehouseData->lastDailyClaimDayIndex = -1;
    data->SpellCasterArchivesData->lastDailyClaimDayIndex = -1;
    data->BossRaidData->lastWeeklyResetDayIndex = -1;
    users_->SetData(data);
    users_->SetFileWriterForTesting([this](const std::string&, std::string_view) { ++saves; });
    // Wednesday, one hour into the day. The clock is set before TimeManagerUTC starts so that it
    // begins on that day.
    clock_->Set(TimeManagerUTC::FromDayIndexUtc(kMonday + 2).ticks + 3600 * ember::UtcClock::kTicksPerSecond);
    scene.AddChild("Clock").AddComponent<TimeManagerUTC>().Init();
    modes_ = &scene.AddChild("Modes").AddComponent<GameModeManager>();
  }
  UserData& Data() { return *users_->GetUserData(); }
  void SetDay(int day) {
    clock_->Set(TimeManagerUTC::FromDayIndexUtc(day).ticks + 60 * ember::UtcClock::kTicksPerSecond);
  }

  // Must stay above engine_: members are built in the order they are declared, and the engine
  // takes this clock. Both share the one object, so setting it here moves the engine's time.
  std::shared_ptr<ember::ManualUtcClock> clock_ = std::make_shared<ember::ManualUtcClock>(0);
  ember::Engine engine_{{.seed = 1, .utc = clock_}};
  GlobalDataConfigLoader* loader_ = nullptr;
  UserDataManager* users_ = nullptr;
  GameModeManager* modes_ = nullptr;
  int saves = 0;
  // The writes that ended, once the writer has finished what it was handed.
  int Saves() {
    users_->WaitForWrites();
    return saves;
  }
};

TEST_F(GameModeManagerTest, TheGatesGetTheirChancesBackOnceADayWithOneSave) {
  modes_->Init();
  EXPECT_EQ(Data().GoldenDwarfWarehouseData->bliztChanceRemain.Value(), 3);
  EXPECT_EQ(Data().SpellCasterArchivesData->bliztChanceRemain.Value(), 2);
  int after_login = Saves();
  EXPECT_GE(after_login, 1);
  // Takes the count from 3 to 2, so that a second refill on the same day would show as a 3.
  Data().GoldenDwarfWarehouseData->TryConsumeBlizt();
  modes_->NewDayGameMode();
  EXPECT_EQ(Saves(), after_login) << "the same day again saves nothing";
  EXPECT_EQ(Data().GoldenDwarfWarehouseData->bliztChanceRemain.Value(), 2);

  // The archives are marked as done today and the warehouse as last reset on day 0, so just one of
  // them is due.
  Data().SpellCasterArchivesData->lastDailyClaimDayIndex = TimeManagerUTC::ToDayIndexUtc();
  Data().GoldenDwarfWarehouseData->lastDailyClaimDayIndex = 0;
  modes_->NewDayGameMode();
  EXPECT_EQ(Saves(), after_login + 1) << "one gate needing a reset still saves once";
  EXPECT_EQ(Data().GoldenDwarfWarehouseData->bliztChanceRemain.Value(), 3);
}

TEST_F(GameModeManagerTest, TheRaidWeekStartsOverOnMonday) {
  SetDay(kMonday - 1);  // a Sunday
  modes_->NewWeekGameMode();
  // The stamp is the day of the reset itself, not the Monday of its week.
  ASSERT_EQ(Data().BossRaidData->lastWeeklyResetDayIndex, kMonday - 1);
  int after_sunday = Saves();
  modes_->NewWeekGameMode();
  EXPECT_EQ(Saves(), after_sunday);
  // Only one day later, but in a new calendar week. A rule of seven days elapsed would not reset
  // here.
  SetDay(kMonday);
  modes_->NewWeekGameMode();
  EXPECT_EQ(Data().BossRaidData->lastWeeklyResetDayIndex, kMonday);
  EXPECT_EQ(Saves(), after_sunday + 1);
}

}  // namespace
}  // namespace emberwall::testing
