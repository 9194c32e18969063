/*
 * Drives the login service across a midnight that ends both a day and a week, on a clock the test
 * moves by hand. The fixture puts the save, the UTC clock service and the login service on one
 * node, and its two listeners append text to a shared list. The test calls Init on the clock
 * service and then on the login service, runs frames past midnight, and compares the save's login
 * days with what the listeners heard.
 */
#include "player/user_login_service.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/clock.h"
#include "engine/core/engine.h"
#include "foundation/time_manager_utc.h"
#include "player/user_data.h"
#include "player/user_data_manager.h"
#include "player/user_login_data.h"

namespace emberwall {
namespace {

// A live save and the clock at Sunday 2024-03-31 23:59:59 UTC, one second before a new day and week, the
// services laid as start-up lays them.
struct LoginServiceTest : ::testing::Test {
  LoginServiceTest() {
    ember::Node& services = engine.Persistent().AddChild("StartupServices");
    save = &services.AddComponent<UserDataManager>();
    save->SetFileWriterForTesting([](const std::string&, std::string_view) {});
    auto data = std::make_shared<UserData>();
    data->Initialize();
    save->SetData(data);
    clock_service = &services.AddComponent<TimeManagerUTC>();
    login = &services.AddComponent<UserLoginService>();
    // The total is read inside the callback, so the text shows whether the save had already
    // counted the day: told too early, the entry would end in "of 1".
    UserLoginService::OnNewUtcDay(ember::Lifetime(listener), [this](DateTime at) {
      heard.push_back("day " + std::to_string(TimeManagerUTC::ToDayIndexUtc(at)) + " of " +
                      std::to_string(Days().GetTotalLoginDays()));
    });
    UserLoginService::OnNewUtcWeek(ember::Lifetime(listener), [this](DateTime at) {
      heard.push_back("week " + std::to_string(TimeManagerUTC::ToDayIndexUtc(at)));
    });
  }
  UserLoginData& Days() { return *save->GetUserData()->UserLoginData; }
  void Run(double seconds) {
    // The clock moves before the frame runs, so the frame sees the new time. The 1e-9 keeps
    // rounding in the summed steps from adding a frame: Run(2) gives 20.
    for (double t = 0; t < seconds - 1e-9; t += 0.1) {
      clock->Advance(0.1);
      engine.Frame(0.1);
    }
  }
  static constexpr int kSunday = 19'813;  // 2024-03-31

  // Must stay above engine, whose initializer reads it.
  std::shared_ptr<ember::ManualUtcClock> clock =
      std::make_shared<ember::ManualUtcClock>(DateTime::FromParts(2024, 3, 31, 23, 59, 59).ticks);
  ember::Engine engine{{.seed = 1, .utc = clock}};
  UserDataManager* save = nullptr;
  TimeManagerUTC* clock_service = nullptr;
  UserLoginService* login = nullptr;
  std::shared_ptr<int> listener = std::make_shared<int>();
  std::vector<std::string> heard;
};

TEST_F(LoginServiceTest, StartUpRegistersTodayAndMidnightTheNextDayBeforeTellingTheLobby) {
  ASSERT_EQ(Days().firstLoginDayIndex, -1) << "a new save has no login day yet";
  clock_service->Init();
  login->Init();
  EXPECT_EQ(Days().firstLoginDayIndex, kSunday);
  EXPECT_EQ(Days().loginDayIndexList, std::vector<int>{kSunday});
  // Init registered day 19813 without a notice to the listeners.
  EXPECT_TRUE(heard.empty());

  Run(2);
  EXPECT_EQ(Days().loginDayIndexList, (std::vector<int>{kSunday, kSunday + 1}));
  EXPECT_EQ(heard, (std::vector<std::string>{"day 19814 of 2", "week 19814"}))
      << "the day is counted before it is told";

  // A second notice of the same day is told again and adds nothing.
  login->OnNewUtcDayUtc(DateTime::FromParts(2024, 4, 1));
  EXPECT_EQ(Days().GetTotalLoginDays(), 2);
  EXPECT_EQ(heard.back(), "day 19814 of 2");
  EXPECT_EQ(Days().firstLoginDayIndex, kSunday);
}

}  // namespace
}  // namespace emberwall
