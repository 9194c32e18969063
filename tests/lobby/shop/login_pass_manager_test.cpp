/*
 * Checks login pass periods, claim modes and renewals through LoginPassManager's static calls,
 * with the date set by a manual clock. A test builds a reward table with Pass, sets the time with
 * At, records a purchase with Buy and then asks for statuses or claims. The table and the purchase
 * record are joined by the pass id alone. Row n pays n * 10 gems, so the wallet's total tells
 * which rows were paid.
 */
#include "lobby/shop/login_pass_manager.h"

#include <gtest/gtest.h>

#include "config/package_reward_datas_config.h"
#include "engine/core/clock.h"
#include "engine/core/engine.h"
#include "player/user_data.h"
#include "player/user_data_manager.h"
#include "player/user_login_pass_data.h"
#include "player/user_resource.h"
#include "support/shipped_managers.h"

namespace emberwall {
namespace {

constexpr std::int64_t kDay = 86400LL * ember::UtcClock::kTicksPerSecond;
// 2026-01-04, a Sunday.
constexpr int kSunday = 20457;

// Each table gets the id "p", so two of them in one test share a purchase record and its claims
// unless one is renamed, as ClaimModesAndRenewals does with "q".
LoginPassData Pass(LoginPassClaimType type, LoginPassClaimMode mode, int rows, bool loop = false) {
  LoginPassData pass("p", type, mode, loop);
  for (int period = 1; period <= rows; ++period)
    pass.AddDailyReward(
        {period, {std::make_shared<GameResource>(EResourceType::Gem, BigNumber(period * 10))}});
  return pass;
}

struct LoginPass : ::testing::Test {
  LoginPass() {
    UserDataManager& save = testing::Placed<UserDataManager>();
    save.SetFileWriterForTesting([](const std::string&, std::string_view) {});
    data->Initialize();
    save.SetData(data);
  }
  // The default of noon keeps clear of midnight, where the day index changes; 0 hours is the first
  // tick of the day.
  void At(int day, double hours = 12) {
    clock->Set(ember::UtcClock::kUnixEpochTicks + day * kDay +
               static_cast<std::int64_t>(hours * 3600) * 10'000'000);
  }
  // Buys `pass` today for `days`, the way its package entry activates it.
  void Buy(const LoginPassData& pass, int days, int today) {
    // A second purchase gets the same record back, which is what lets the tests see renewals. The
    // day comes from the caller, not the clock, so it must match the last At.
    auto record = LoginPassManager::Data()->GetOrCreatePass(pass.id);
    record->Activate(today, days, pass.claimType != LoginPassClaimType::OneTime);
  }
  int Gems() const { return UserResource::GetResource(EResourceType::Gem)->GetAmount().ToInt(); }

  std::shared_ptr<ember::ManualUtcClock> clock = std::make_shared<ember::ManualUtcClock>();
  ember::Engine engine{{.seed = 1, .utc = clock}};
  std::shared_ptr<UserData> data = std::make_shared<UserData>();
};

TEST_F(LoginPass, WeeksAreIsoWeeksFromMondayUtc) {
  struct Case {
    int activated, today, period;
  };
  // Bought on a Sunday, week 1 lasts one day. New weeks then start 1, 8, 15, 22 and 29 days later,
  // so day 29 is period 6. Bought on the Monday, the same stretch holds one week fewer, which
  // gives 5.
  for (Case c : {Case{kSunday, kSunday, 1}, Case{kSunday, kSunday + 1, 2}, Case{kSunday - 6, kSunday, 1},
                 Case{kSunday - 6, kSunday + 1, 2}, Case{kSunday, kSunday + 29, 6},
                 Case{kSunday + 1, kSunday + 30, 5}})
    EXPECT_EQ(LoginPassManager::GetCurrentUtcWeekPeriod(c.activated, c.today), c.period)
        << c.activated << " " << c.today;
  // A Sunday closes the week that began six days earlier, while a Monday is its own week's start.
  EXPECT_EQ(LoginPassManager::GetUtcIsoWeekStartDayIndex(kSunday), kSunday - 6);
  EXPECT_EQ(LoginPassManager::GetUtcIsoWeekStartDayIndex(kSunday + 1), kSunday + 1);

  // Bought on a Sunday for 30 days, a weekly pass touches six ISO weeks: the sixth pays on its last day.
  const LoginPassData weekly = Pass(LoginPassClaimType::Weekly, LoginPassClaimMode::CurrentOnly, 4, true);
  At(kSunday, 23.9);
  Buy(weekly, 30, kSunday);
  EXPECT_EQ(LoginPassManager::GetCurrentPeriod(&weekly), 1);
  ASSERT_TRUE(LoginPassManager::TryClaim(&weekly));
  At(kSunday + 1, 0);
  EXPECT_EQ(LoginPassManager::GetCurrentPeriod(&weekly), 2) << "Monday 00:00 starts week 2";
  EXPECT_EQ(LoginPassManager::GetDayStatus(&weekly, 1), ERewardStatus::Claimed);
  At(kSunday + 29, 23);
  EXPECT_EQ(LoginPassManager::GetCurrentPeriod(&weekly), 6);
  ASSERT_TRUE(LoginPassManager::TryClaim(&weekly)) << "a looping pass pays row 2 again in week 6";
  // Period 6 over four looping rows is row (6 - 1) % 4 + 1 = 2, so 20 gems join the 10 from week
  // 1. Weeks 2 to 5 went unclaimed and are not paid later.
  EXPECT_EQ(Gems(), 10 + 20);
  // The status is asked by period and not by row: week 6 paid row 2, yet period 2 still counts as
  // missed.
  EXPECT_EQ(LoginPassManager::GetDayStatus(&weekly, 2), ERewardStatus::NotClaimable) << "week 2 was missed";
  // The pass was bought late in the evening but ends at midnight after its 30th day, as the window
  // is counted in whole days.
  At(kSunday + 30, 0);
  EXPECT_FALSE(LoginPassManager::IsActive(&weekly));
  EXPECT_FALSE(LoginPassManager::CanClaim(&weekly));
}

TEST_F(LoginPass, ClaimModesAndRenewals) {
  At(kSunday);
  const LoginPassData previous = Pass(LoginPassClaimType::Daily, LoginPassClaimMode::ClaimPrevious, 30);
  const LoginPassData current = Pass(LoginPassClaimType::Daily, LoginPassClaimMode::CurrentOnly, 30);
  LoginPassData other = current;
  other.id = "q";
  EXPECT_FALSE(LoginPassManager::CanClaim(&previous)) << "not bought";
  // A pass that was not bought answers period 1, not 0, so the period alone does not show
  // ownership.
  EXPECT_EQ(LoginPassManager::GetCurrentPeriod(&previous), 1);
  Buy(previous, 30, kSunday);
  Buy(other, 30, kSunday);
  EXPECT_EQ(LoginPassManager::GetDayStatus(&previous, 1), ERewardStatus::Claimable);
  EXPECT_EQ(LoginPassManager::GetDayStatus(&previous, 2), ERewardStatus::NotClaimable);
  // Four days on is period 5. ClaimPrevious pays rows 1 to 5 together, 150 gems, while CurrentOnly
  // pays row 5 alone, 50 gems.
  At(kSunday + 4);
  ASSERT_TRUE(LoginPassManager::TryClaim(&previous));
  EXPECT_EQ(Gems(), 10 + 20 + 30 + 40 + 50) << "five days in one claim";
  EXPECT_FALSE(LoginPassManager::TryClaim(&previous));
  ASSERT_TRUE(LoginPassManager::TryClaim(&other));
  EXPECT_EQ(Gems(), 150 + 50) << "the current day alone";
  EXPECT_EQ(LoginPassManager::GetDayStatus(&other, 3), ERewardStatus::NotClaimable) << "missed";

  // Bought again on its 10th day: the end moves 30 days on and the periods stay.
  At(kSunday + 9);
  // The pass is still running, so 30 days are added to its end: kSunday + 29 becomes kSunday + 59.
  // The start day is kept, so today is period 10 and period 5 still reads as claimed.
  Buy(previous, 30, kSunday + 9);
  auto record = LoginPassManager::Data()->GetPass("p");
  EXPECT_EQ(record->activatedDayIndex, kSunday);
  EXPECT_EQ(record->expireDayIndex, kSunday + 59);
  EXPECT_EQ(LoginPassManager::GetCurrentPeriod(&previous), 10);
  EXPECT_EQ(LoginPassManager::GetDayStatus(&previous, 5), ERewardStatus::Claimed);
}

TEST_F(LoginPass, AOneTimePassPaysOnceEvenWhenBoughtAgain) {
  At(kSunday);
  const LoginPassData once = Pass(LoginPassClaimType::OneTime, LoginPassClaimMode::ClaimPrevious, 1);
  Buy(once, 7, kSunday);
  ASSERT_TRUE(LoginPassManager::TryClaim(&once));
  // Day 20 is past the seven-day window, so this purchase makes an expired pass active again
  // instead of lengthening a running one. The earlier claim must still hold.
  At(kSunday + 20);
  Buy(once, 7, kSunday + 20);
  EXPECT_TRUE(LoginPassManager::IsActive(&once));
  EXPECT_EQ(LoginPassManager::GetDayStatus(&once, 1), ERewardStatus::Claimed);
  EXPECT_FALSE(LoginPassManager::TryClaim(&once));
  EXPECT_EQ(Gems(), 10);
}

}  // namespace
}  // namespace emberwall
