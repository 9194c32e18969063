/*
 * Drives BattlePassManager with a small pass table, a manual UTC clock and a save kept in memory,
 * and checks seasons, levels, track claims, extra rewards and boss experience. Each test passes a
 * table to the manager and reads or edits the same season record through data->BattlePassData.
 * Data and GetLevel start a season when none is running, while HasActiveSeason and AddBossKillExp
 * do not, so the order of calls decides what a check sees. Claimed rewards land in the wallet that
 * UserResource reads, and the tests measure grants there.
 */
#include "lobby/shop/battle_pass_manager.h"

#include <gtest/gtest.h>

#include "config/battle_pass_data_config.h"
#include "engine/core/clock.h"
#include "engine/core/engine.h"
#include "player/user_battle_pass_data.h"
#include "player/user_data.h"
#include "player/user_data_manager.h"
#include "player/user_resource.h"
#include "support/shipped_managers.h"

namespace emberwall {
namespace {

// Clock ticks in one UTC day. Season days are whole multiples of this, counted from the Unix
// epoch.
constexpr std::int64_t kDay = 86400LL * ember::UtcClock::kTicksPerSecond;

GameResourceList Gold(int amount) {
  return {std::make_shared<GameResource>(EResourceType::Gold, BigNumber(amount))};
}
GameResourceList Gems(int amount) {
  return {std::make_shared<GameResource>(EResourceType::Gem, BigNumber(amount))};
}

// A pass of five levels 100 experience apart, a paid track paying gems, and an extra reward of 10 gems for
// every 50 experience past the top, at most three.
BattlePassDataConfig SmallPass() {
  BattlePassDataConfig pass;
  pass.id = "s1";
  // The starting day counts, so a season begun on day d has d + 2 as its last day.
  pass.durationDays = 3;
  pass.expPerBossKill = 40;
  pass.extraRewardRequiredExp = 50;
  pass.maxExtraRewardClaimCount = 3;
  pass.extraRewards = Gems(10);
  BattlePassTrackReward elite("elite");
  for (int level = 1; level <= 5; ++level) {
    // Level n needs (n - 1) * 100, so the top level is reached at 400 and extra experience is
    // counted from there. The free track pays gold and elite pays gems, so the wallet shows which
    // track paid.
    pass.levelRewards.push_back({level, (level - 1) * 100, Gold(100 * level)});
    elite.levelRewards.push_back({level, (level - 1) * 100, Gems(level)});
  }
  pass.tracks.push_back(elite);
  return pass;
}

// Members are built in the order declared: the clock comes before the engine that takes it, and
// data exists before the constructor body hands it to the save manager.
struct BattlePassSeason : ::testing::Test {
  BattlePassSeason() {
    save = &testing::Placed<UserDataManager>();
    // The writer drops everything it is given, so saves made during a test reach no file.
    save->SetFileWriterForTesting([](const std::string&, std::string_view) {});
    data->Initialize();
    save->SetData(data);
    manager = &testing::Placed<BattlePassManager>();
  }
  // Inside the fixture this hides the free Gold(int), so a test body calling Gold() reads the
  // wallet and cannot build a reward list by that name. Gems() does the same.
  int Gold() const { return UserResource::GetResource(EResourceType::Gold)->GetAmount().ToInt(); }
  int Gems() const { return UserResource::GetResource(EResourceType::Gem)->GetAmount().ToInt(); }
  // Adds experience straight to the record, without the mode and season checks of AddBossKillExp.
  // Start the season with Data first.
  void Kill(int bosses) { data->BattlePassData->exp += bosses * pass.expPerBossKill; }
  // Integer division drops the time of day: the clock starts at day 20000 plus twelve hours, so
  // this gives 20000.
  int Today() const {
    return static_cast<int>((clock->NowTicks() - ember::UtcClock::kUnixEpochTicks) / kDay);
  }

  std::shared_ptr<ember::ManualUtcClock> clock =
      std::make_shared<ember::ManualUtcClock>(ember::UtcClock::kUnixEpochTicks + 20000LL * kDay + kDay / 2);
  ember::Engine engine{{.seed = 1, .utc = clock}};
  UserDataManager* save = nullptr;
  BattlePassManager* manager = nullptr;
  std::shared_ptr<UserData> data = std::make_shared<UserData>();
  BattlePassDataConfig pass = SmallPass();
};

TEST_F(BattlePassSeason, ASeasonStartsAtItsFirstReadAndTheNextOneDropsEverything) {
  // Has to come before Data, which creates the season that this call only looks for.
  EXPECT_FALSE(manager->HasActiveSeason(&pass)) << "nothing read yet";
  ASSERT_NE(manager->Data(&pass), nullptr);
  EXPECT_TRUE(manager->HasActiveSeason(&pass));
  EXPECT_EQ(data->BattlePassData->activatedDayIndex, Today());
  EXPECT_EQ(data->BattlePassData->expireDayIndex, Today() + 2);
  // Noon of the first day: two and a half days are left.
  EXPECT_EQ(manager->GetRemainingTime(&pass).ticks, 2 * kDay + kDay / 2);

  ASSERT_TRUE(manager->TryUnlockTrack("elite", 30, &pass));
  EXPECT_EQ(data->BattlePassData->expireDayIndex, Today() + 2) << "a package's days never lengthen a season";
  // Five kills make 200 experience, exactly level 3, so the season dropped below holds experience,
  // an unlocked track and claims.
  Kill(5);
  ASSERT_TRUE(manager->TryClaim("elite", &pass));

  clock->Set(clock->NowTicks() + 2 * kDay + kDay / 2 - 1);  // the last tick of the last day
  EXPECT_TRUE(manager->IsTrackUnlocked("elite", &pass));
  EXPECT_GT(manager->GetRemainingTime(&pass).ticks, 0);
  clock->Set(clock->NowTicks() + 1);  // midnight after it
  // Asked before GetLevel because GetLevel renews the season. The checks after it read the new
  // season's record.
  EXPECT_FALSE(manager->HasActiveSeason(&pass)) << "ended, and no read has started the next";
  EXPECT_EQ(manager->GetLevel(&pass), 1) << "the read starts a new season";
  EXPECT_EQ(data->BattlePassData->activatedDayIndex, Today());
  EXPECT_FALSE(manager->IsTrackUnlocked("elite", &pass));
  EXPECT_EQ(manager->GetLevelStatus("elite", &pass, 1), ERewardStatus::Lock);
  EXPECT_EQ(manager->GetLevelStatus("", &pass, 1), ERewardStatus::Claimable) << "claims were dropped too";
  // The new season begins exactly at midnight, so three full days remain, against two and a half
  // for the first one.
  EXPECT_EQ(manager->GetRemainingTime(&pass).ticks, 3 * kDay);

  BattlePassDataConfig renamed = pass;
  // Only the id differs from the running season's table, so the id alone is enough to end that
  // season.
  renamed.id = "s2";
  EXPECT_FALSE(manager->HasActiveSeason(&renamed));
  manager->Data(&renamed);
  EXPECT_EQ(data->BattlePassData->seasonId, "s2") << "a new id starts its season at once";
}

TEST_F(BattlePassSeason, SeasonLengths) {
  struct Case {
    int durationDays;
    int lastDay;  // from today; -1 for no end
  };
  // A length of 0 is treated as one day, and -1 as no end, stored as an expiry of -1. A length of
  // 7 ends on today + 6.
  for (Case c : {Case{0, 0}, Case{1, 0}, Case{7, 6}, Case{-1, -1}}) {
    // Dropping the record and giving each length its own id keep one case's season out of the
    // next; Data has to build the record anew.
    data->BattlePassData.reset();
    pass.id = "len" + std::to_string(c.durationDays);
    pass.durationDays = c.durationDays;
    manager->Data(&pass);
    const int expire = data->BattlePassData->expireDayIndex;
    EXPECT_EQ(expire, c.lastDay < 0 ? -1 : Today() + c.lastDay) << c.durationDays;
    EXPECT_TRUE(manager->IsActive(&pass)) << "no season is born expired: " << c.durationDays;
    EXPECT_GE(manager->GetRemainingTime(&pass).ticks, 0);
    // An endless season answers 0 ticks, and so does an invalid table, so 0 alone does not mean
    // expired; IsActive tells them apart.
    EXPECT_EQ(manager->GetRemainingTime(&pass).ticks == 0, c.lastDay < 0) << c.durationDays;
  }
}

TEST_F(BattlePassSeason, LevelsAndStatusesFollowTheFreeTrack) {
  manager->Data(&pass);
  EXPECT_EQ(manager->GetLevel(&pass), 1) << "level 1 counts at 0 experience";
  EXPECT_EQ(manager->GetLevelStatus("elite", &pass, 1), ERewardStatus::Lock);
  Kill(6);  // 240: level 3
  EXPECT_EQ(manager->GetLevel(&pass), 3);
  EXPECT_EQ(manager->GetLevelStatus("elite", &pass, 3), ERewardStatus::Lock) << "reached but locked";
  EXPECT_EQ(manager->GetLevelStatus("", &pass, 3), ERewardStatus::Claimable);
  EXPECT_EQ(manager->GetLevelStatus("", &pass, 4), ERewardStatus::NotClaimable);
  EXPECT_EQ(manager->GetLevelStatus("", &pass, 0), ERewardStatus::NotClaimable);
  // A track id that the table lacks reads as locked, the same as a track not yet unlocked.
  EXPECT_EQ(manager->GetLevelStatus("nope", &pass, 1), ERewardStatus::Lock);

  // Unlocking late loses nothing: levels 1 to 3 were reached before this and all become claimable.
  ASSERT_TRUE(manager->TryUnlockTrack("elite", 0, &pass));
  for (int level = 1; level <= 3; ++level)
    EXPECT_EQ(manager->GetLevelStatus("elite", &pass, level), ERewardStatus::Claimable) << level;
  GameResourceList granted;
  ASSERT_TRUE(manager->TryClaim("elite", &pass, [&](const GameResourceList& g) { granted = g; }));
  EXPECT_EQ(Gems(), 1 + 2 + 3) << "three levels in one grant";
  EXPECT_FALSE(granted.empty()) << "the claimed gems reach the callback";
  EXPECT_EQ(manager->GetLevelStatus("elite", &pass, 2), ERewardStatus::Claimed);
  EXPECT_FALSE(manager->TryClaim("elite", &pass)) << "nothing left to claim";
  EXPECT_FALSE(manager->TryClaimLevel("elite", &pass, 2));
  EXPECT_FALSE(manager->TryClaimLevel("", &pass, 4)) << "not reached";
  // Claims level 2 alone, for 200 gold. Levels 1 and 3 stay open, which is why CanClaim still
  // answers true.
  ASSERT_TRUE(manager->TryClaimLevel("", &pass, 2));
  EXPECT_EQ(Gold(), 200);
  EXPECT_TRUE(manager->CanClaim("", &pass));

  // A level not found by its number falls back to its position; above level 1 a 0 never counts.
  BattlePassDataConfig odd = pass;
  // The third row now carries the number 30, so a search for level 3 finds no match and takes the
  // row in third place.
  odd.levelRewards[2].level = 30;
  // Row 2 now asks for 0 experience; a plain comparison would give level 2 at 0 experience, but
  // the answer must stay 1.
  odd.levelRewards[1].requiredExp = 0;
  EXPECT_EQ(odd.GetRewardByLevel(3), &odd.levelRewards[2]);
  EXPECT_EQ(odd.GetLevelByExp(0), 1);

  BattlePassDataConfig empty = pass;
  empty.levelRewards.clear();
  EXPECT_EQ(manager->GetLevel(&empty), 0);
  EXPECT_EQ(manager->GetMaxLevel(&empty), 0);
  EXPECT_FALSE(manager->CanClaimAnyReward(&empty));
}

TEST_F(BattlePassSeason, ExtraRewardsPastTheTopLevelStopAtTheCap) {
  manager->Data(&pass);
  // The top level needs 400, so 49 past it is one short of the first extra reward.
  data->BattlePassData->exp = 400 + 49;
  EXPECT_EQ(manager->GetExtraExp(&pass), 49);
  EXPECT_EQ(manager->GetExtraRewardEarnedCount(&pass), 0);
  // 130 / 50 gives two whole rewards; the other 30 earn nothing yet.
  data->BattlePassData->exp = 400 + 130;
  EXPECT_EQ(manager->GetExtraRewardClaimableCount(&pass), 2);
  EXPECT_EQ(manager->GetExtraRewardStatus(&pass), ERewardStatus::Claimable);
  ASSERT_TRUE(manager->TryClaimExtraReward(&pass, {}, 0)) << "0 claims one";
  EXPECT_EQ(Gems(), 10);
  // 5000 past the top would be 100 rewards, cut to the cap of 3. One is already claimed, so the
  // request for five pays two, or 20 gems.
  data->BattlePassData->exp = 400 + 5000;
  EXPECT_EQ(manager->GetExtraRewardEarnedCount(&pass), 3);
  ASSERT_TRUE(manager->TryClaimExtraReward(&pass, {}, 5)) << "five asked, two left";
  EXPECT_EQ(Gems(), 30);
  EXPECT_EQ(manager->GetExtraRewardStatus(&pass), ERewardStatus::Claimed);
  EXPECT_FALSE(manager->TryClaimExtraReward(&pass));
  data->BattlePassData->extraRewardClaimedCount = 99;
  EXPECT_EQ(manager->GetExtraRewardClaimedCount(&pass), 3) << "a stored count above the cap reads as the cap";

  // A cap of 0 means no extra rewards, not an unlimited number.
  pass.maxExtraRewardClaimCount = 0;
  EXPECT_EQ(manager->GetExtraRewardEarnedCount(&pass), 0);
  pass.maxExtraRewardClaimCount = 3;
  // The experience is still 5000 past the top, so a requirement taken as 1 gives 5000 rewards, cut
  // to 3 again, with no division by zero.
  pass.extraRewardRequiredExp = 0;
  EXPECT_EQ(manager->GetExtraRewardEarnedCount(&pass), 3) << "a requirement of 0 counts as 1";
}

TEST_F(BattlePassSeason, BossKillsCountOnlyInEligibleModesOfARunningSeason) {
  EXPECT_FALSE(manager->AddBossKillExp(EGamePlayMode::Campaign, 2, &pass)) << "no season started yet";
  manager->Data(&pass);
  struct Case {
    EGamePlayMode mode;
    int bosses;
    int gained;
  };
  for (Case c : {Case{EGamePlayMode::Campaign, 2, 80}, Case{EGamePlayMode::BloodPath, 1, 40},
                 Case{EGamePlayMode::Crowmission, 1, 40}, Case{EGamePlayMode::Tutorial, 3, 0},
                 Case{EGamePlayMode::BossRaid, 3, 0}, Case{EGamePlayMode::InfinityTower, 3, 0},
                 Case{EGamePlayMode::Campaign, 0, 0}}) {
    // Each case is measured from the experience before it. Those that count add 80 + 40 + 40 =
    // 160, the total checked at the end.
    const int before = data->BattlePassData->exp;
    EXPECT_EQ(manager->AddBossKillExp(c.mode, c.bosses, &pass), c.gained > 0) << static_cast<int>(c.mode);
    EXPECT_EQ(data->BattlePassData->exp - before, c.gained) << static_cast<int>(c.mode);
  }
  // Three days on is past the last day. The total staying at 160 shows that a refused kill neither
  // adds experience nor starts a season.
  clock->Set(clock->NowTicks() + 3 * kDay);
  EXPECT_FALSE(manager->AddBossKillExp(EGamePlayMode::Campaign, 2, &pass)) << "the season ended unread";
  EXPECT_EQ(data->BattlePassData->exp, 160);
}

TEST_F(BattlePassSeason, AnInvalidTableAnswersEmptyAndChangesNothing) {
  BattlePassDataConfig none = pass;
  // Clearing the id is what makes the table invalid; its levels and tracks are still filled in.
  none.id.clear();
  EXPECT_FALSE(manager->IsActive(&none));
  EXPECT_EQ(manager->GetLevel(&none), 0);
  EXPECT_FALSE(manager->TryUnlockTrack("elite", 30, &none));
  EXPECT_FALSE(manager->TryClaim("", &none));
  EXPECT_EQ(manager->GetLevelStatus("", &none, 1), ERewardStatus::NotClaimable);
  EXPECT_EQ(manager->GetRemainingTime(&none).ticks, 0);
  // Either no record exists or its start day is negative, which means that no season was started.
  EXPECT_TRUE(!data->BattlePassData || data->BattlePassData->activatedDayIndex < 0);
}

}  // namespace
}  // namespace emberwall
