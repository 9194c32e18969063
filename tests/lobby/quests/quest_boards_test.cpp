/*
 * Follows the daily and weekly boards from a report through completion, claimed points and
 * milestones, then checks when a board is kept or replaced as the UTC clock moves. Each test
 * starts a manager over boards saved on the host and reads the outcome back from the host. A
 * rebuild puts new records into the save, so a record fetched earlier no longer belongs to the
 * board. The two boards follow different rules: the daily one gives way only to a later day, the
 * weekly one to another ISO week in either direction.
 */
#include <gtest/gtest.h>

#include "foundation/time_manager_utc.h"
#include "player/user_login_service.h"
#include "quest_fixture.h"
#include "support/shipped_managers.h"

namespace emberwall {
namespace {

// Three daily quests worth 20 points each stand against milestones at 20, 40 and 60, so each claim
// opens one more. Two of them share the spin target with amounts of 10 and 50, to show whose
// amount counts.
class QuestBoards : public QuestWorld {
 protected:
  void SetUp() override {
    tables->dailyQuests = {{1, EDailyQuestTarget::InGameSpin, 10, 20},
                           {2, EDailyQuestTarget::InGameSpin, 50, 20},
                           {3, EDailyQuestTarget::PlayCampaign, 2, 20}};
    tables->dailyMilestones = {{20, {Reward("d20")}}, {40, {Reward("d40")}}, {60, {Reward("d60")}}};
    tables->weeklyQuests = {{11, EWeeklyQuestTarget::MergeLegion, 30, 50}};
    // The 0-point milestone tells whether a board has been evaluated: it needs no points, so it
    // turns Claimable at the first evaluation.
    tables->weeklyMilestones = {{0, {}}, {50, {}}};
    // The tables must be filled by now, since the records are built from their rows. The boards
    // belong to the fixture clock's day, Wednesday 3 April.
    host->daily.Initialize(tables->DailyBoardRows(), tables->DailyBoardMilestones());
    host->weekly.Initialize(tables->WeeklyBoardRows(), tables->WeeklyBoardMilestones());
  }
  std::vector<EQuestStatus> DailyStatuses() {
    std::vector<EQuestStatus> statuses;
    for (const auto& quest : host->daily.dailyQuestDataList) statuses.push_back(quest->status);
    return statuses;
  }
  std::vector<ERewardStatus> Milestones() {
    std::vector<ERewardStatus> statuses;
    for (const auto& step : host->daily.progressSteps) statuses.push_back(step->rewardStatus);
    return statuses;
  }
};

TEST_F(QuestBoards, ATargetsQuestsAllCompleteAtTheFirstRowsAmountAndKeepCounting) {
  QuestManager& quests = Start();
  quests.NotifyDailyQuest(EDailyQuestTarget::InGameSpin, 9, false);
  EXPECT_EQ(DailyStatuses(),
            (std::vector{EQuestStatus::InProgress, EQuestStatus::InProgress, EQuestStatus::InProgress}));
  // 9 + 4 = 13 passes the 10 of the first spin row. The second spin quest completes with it,
  // though its own row says 50, because the first row with that target sets the amount for both.
  quests.NotifyDailyQuest(EDailyQuestTarget::InGameSpin, 4, false);
  EXPECT_EQ(DailyStatuses(),
            (std::vector{EQuestStatus::Completed, EQuestStatus::Completed, EQuestStatus::InProgress}));
  EXPECT_EQ(host->daily.dailyQuestDataList[1]->currentProgress, 13);
  EXPECT_TRUE(host->saves.empty()) << "a report inside a run asks for no save";

  // This quest is only at 1 of 2. The unclaimed reward found below comes from the two spin quests.
  quests.NotifyDailyQuest(EDailyQuestTarget::PlayCampaign, 1, true);
  EXPECT_EQ(host->saves, std::vector<std::string>{"NotifyDailyQuest"});
  EXPECT_TRUE(quests.HasUnClaimedQuestReward());
}

TEST_F(QuestBoards, EachClaimPaysPointsOnceAndOpensTheMilestonesItReaches) {
  QuestManager& quests = Start();
  int daily_updates = 0;
  int claimed_events = 0;
  QuestManager::OnDailyQuestUpdated().Add(ember::Lifetime(quests), [&](bool) { ++daily_updates; });
  QuestManager::OnClaimedDailyQuestReward().Add(ember::Lifetime(quests), [&] { ++claimed_events; });
  quests.NotifyDailyQuest(EDailyQuestTarget::InGameSpin, 10, false);
  // A reference into the saved board, good for the whole test because nothing here rebuilds it.
  const auto& list = host->daily.dailyQuestDataList;

  quests.TryClaimDailyQuestReward(list[0], tables->dailyQuests[0]);
  EXPECT_EQ(host->daily.point.Value(), 20);
  EXPECT_EQ(Milestones(), (std::vector{ERewardStatus::Claimable, ERewardStatus::NotClaimable,
                                       ERewardStatus::NotClaimable}));
  quests.TryClaimDailyQuestProgressReward(host->daily.progressSteps[0]);
  quests.TryClaimDailyQuestReward(list[0], tables->dailyQuests[0]);  // already claimed
  EXPECT_EQ(host->daily.point.Value(), 20);
  // 20 + 20 = 40 opens the second milestone. The first stays Claimed, since evaluating the board
  // again must not reopen one already taken.
  quests.TryClaimDailyQuestReward(list[1], tables->dailyQuests[1]);
  EXPECT_EQ(Milestones(),
            (std::vector{ERewardStatus::Claimed, ERewardStatus::Claimable, ERewardStatus::NotClaimable}));

  EXPECT_EQ(daily_updates, 4);
  EXPECT_EQ(claimed_events, 3) << "a repeated claim still raises its events";
  EXPECT_EQ(host->saves,
            (std::vector<std::string>{"TryClaimDailyQuestReward", "TryClaimDailyQuestProgressReward",
                                      "TryClaimDailyQuestReward", "TryClaimDailyQuestReward"}));
  quests.NotifyDailyQuest(EDailyQuestTarget::InGameSpin, 100, false);
  EXPECT_EQ(list[0]->currentProgress, 10) << "a claimed quest hears nothing more";
  EXPECT_TRUE(host->granted.empty()) << "quests pay points, never resources";
}

TEST_F(QuestBoards, OnlyAMilestoneLeftLightsTheQuestDotButACodexRewardDoesNot) {
  QuestManager& quests = Start();
  // These tables hold no ladder, so this is a discovery alone: the codex check reports it and the
  // quest check leaves it out.
  quests.NotifyEnemySlainProgress("goblin_walker", 1, false);
  EXPECT_TRUE(quests.HasUnClaimedEnemySlainProgressReward());
  // Takes the 0-point weekly milestone out of play, so the answers below rest on the daily board.
  host->weekly.progressSteps[0]->rewardStatus = ERewardStatus::Claimed;
  EXPECT_FALSE(quests.HasUnClaimedQuestReward());
  quests.NotifyDailyQuest(EDailyQuestTarget::PlayCampaign, 2, false);
  // The claim uses up the quest, but its 20 points open the first daily milestone, which alone
  // keeps the check true until it is claimed as well.
  quests.TryClaimDailyQuestReward(host->daily.dailyQuestDataList[2], tables->dailyQuests[2]);
  EXPECT_TRUE(quests.HasUnClaimedQuestReward());
  quests.TryClaimDailyQuestProgressReward(host->daily.progressSteps[0]);
  EXPECT_FALSE(quests.HasUnClaimedQuestReward());
}

TEST_F(QuestBoards, TheDailyBoardKeepsItsDayAndIsRebuiltOnALaterOne) {
  QuestManager& quests = Start();
  // Progress runs past the quest's amount of 2, and the 5 makes a kept board easy to tell from a
  // rebuilt one.
  quests.NotifyDailyQuest(EDailyQuestTarget::PlayCampaign, 5, false);
  Restart();
  EXPECT_EQ(host->daily.dailyQuestDataList[2]->currentProgress, 5);

  clock->Set(UtcTicks(2024, 4, 2, 12));  // set back a day
  Restart();
  EXPECT_EQ(host->daily.dailyQuestDataList[2]->currentProgress, 5);

  // Only 13 hours after the board was made: the change of UTC date decides, not a full day
  // passing.
  clock->Set(UtcTicks(2024, 4, 4, 1));
  QuestManager& next_day = Restart();
  EXPECT_EQ(host->daily.dailyQuestDataList[2]->currentProgress, 0);
  EXPECT_EQ(host->daily.lastRefreshDate, TimeManagerUTC::ToDayIndexUtc());
  next_day.NotifyDailyQuest(EDailyQuestTarget::PlayCampaign, 2, false);
  EXPECT_EQ(host->daily.dailyQuestDataList[2]->status, EQuestStatus::Completed)
      << "the subject follows the rebuilt records";
}

TEST_F(QuestBoards, MidnightWhileRunningRebuildsAndReloadsTheBoard) {
  // The added term is 59 minutes in ticks of 100 ns, so the game starts at 23:59:00. The 700
  // frames of 0.1 s below last 70 seconds and end at 00:00:10 on 4 April.
  clock->Set(UtcTicks(2024, 4, 3, 23) + 59LL * 60 * 10'000'000);
  QuestManager& quests = Start();
  // Start() only places the time manager. This test also has to initialize it, because the new day
  // must be noticed while frames run and not by a restart.
  TimeManagerUTC::Ins().Init();
  ::emberwall::testing::Placed<UserLoginService>().Init();  // the board hears midnight from the login days
  quests.NotifyDailyQuest(EDailyQuestTarget::PlayCampaign, 1, false);
  for (int i = 0; i < 700; ++i) {
    // Both must advance together: the injected clock supplies the UTC date, and the frame lets the
    // components act on it.
    clock->Advance(0.1);
    engine.Frame(0.1);
  }
  EXPECT_EQ(host->daily.dailyQuestDataList[2]->currentProgress, 0);
  // One save in all: the report passed false, the frames after midnight do not rebuild again, and
  // Thursday 4 April is still in the same ISO week, so the weekly board stays.
  EXPECT_EQ(host->saves, std::vector<std::string>{"SetNewDailyQuest"});
  quests.NotifyDailyQuest(EDailyQuestTarget::PlayCampaign, 2, false);
  EXPECT_EQ(host->daily.dailyQuestDataList[2]->status, EQuestStatus::Completed);
}

TEST_F(QuestBoards, ARebuiltBoardsOldRecordsCountNoMore) {
  QuestManager& quests = Start();
  // What a kept screen still holds after midnight: yesterday's daily and last week's weekly quest.
  std::shared_ptr<DailyQuest> yesterday = host->daily.dailyQuestDataList[2];
  std::shared_ptr<WeeklyQuest> last_week = host->weekly.weeklyQuestDataList[0];
  quests.SetNewDailyQuest(DateTime{});
  quests.SetNewWeeklyQuest(DateTime{});
  quests.NotifyDailyQuest(EDailyQuestTarget::PlayCampaign, 2, false);
  quests.NotifyWeeklyQuest(EWeeklyQuestTarget::MergeLegion, 30, false);
  EXPECT_EQ(yesterday->currentProgress, 0);
  EXPECT_EQ(last_week->currentProgress, 0);
  EXPECT_EQ(host->daily.dailyQuestDataList[2]->status, EQuestStatus::Completed);
  EXPECT_EQ(host->weekly.weeklyQuestDataList[0]->status, EQuestStatus::Completed);
  // A rebuild replaces the observers instead of adding to them, which leaves one for each row.
  EXPECT_EQ(quests.GetDailyQuestManager().Subject().observers.size(), tables->dailyQuests.size());
}

// A row added by an update after today's board was built gets its quest at once, and the quest joins the
// save: claimed, it stays claimed through a restart and pays its points once.
TEST_F(QuestBoards, RowsAddedSinceTheRebuildJoinTheSaveAndPayOnce) {
  // SetUp has already built the board, so the manager starts with three saved records against four
  // rows.
  tables->dailyQuests.push_back({4, EDailyQuestTarget::WatchAds, 1, 10});
  QuestManager& quests = Start();
  quests.NotifyDailyQuest(EDailyQuestTarget::WatchAds, 1, false);
  ASSERT_EQ(host->daily.dailyQuestDataList.size(), 4u);
  const auto added = host->daily.dailyQuestDataList[3];
  // The save and the subject must share one object. With two copies, a claim could mark the one
  // that is not saved, and a restart would offer the points again.
  EXPECT_EQ(added, quests.GetDailyQuestManager().Subject().dailyQuests[3]);
  EXPECT_EQ(added->status, EQuestStatus::Completed);
  quests.TryClaimDailyQuestReward(added, tables->dailyQuests[3]);

  QuestManager& again = Restart();
  again.NotifyDailyQuest(EDailyQuestTarget::WatchAds, 1, false);
  const auto& board = again.GetDailyQuestManager().Subject().dailyQuests;
  ASSERT_EQ(board.size(), 4u);
  EXPECT_EQ(board[3]->status, EQuestStatus::Claimed);
  again.TryClaimDailyQuestReward(board[3], tables->dailyQuests[3]);
  EXPECT_EQ(host->daily.point.Value(), 10) << "paid once";
  // A target with no quest of its own raises an exception; no null quest comes back.
  EXPECT_THROW(DailyQuestSubject::GenerateQuest(static_cast<EDailyQuestTarget>(14)), std::out_of_range);
}

TEST_F(QuestBoards, AWeeklyTargetWithoutARowCountsButNeverCompletes) {
  QuestManager& quests = Start();
  EXPECT_EQ(host->weekly.progressSteps[0]->rewardStatus, ERewardStatus::NotClaimable)
      << "a new player's board is not evaluated";
  // Changed after Start(), yet the report below still finds the record, so the match uses the
  // target it holds at that moment. The table has a row for MergeLegion only, so there is no
  // amount that 1000 could reach.
  host->weekly.weeklyQuestDataList[0]->target = EWeeklyQuestTarget::GachaArtifact;
  quests.NotifyWeeklyQuest(EWeeklyQuestTarget::GachaArtifact, 1000, true);
  EXPECT_EQ(host->weekly.weeklyQuestDataList[0]->currentProgress, 1000);
  EXPECT_EQ(host->weekly.weeklyQuestDataList[0]->status, EQuestStatus::InProgress);
  EXPECT_EQ(host->saves, std::vector<std::string>{"NotifyWeeklyQuest"});
}

// Wednesday 3 April 2024 lies in the ISO week from Monday 1 to Sunday 7 April. The 1st and the 7th
// therefore keep the board, while 8 April and 31 March replace it. Going back can cost a weekly
// board, but never a daily one.
TEST_F(QuestBoards, TheWeeklyBoardLastsItsIsoWeekWhicheverWayTheClockMoves) {
  struct Case {
    int month, day;  // of 2024; the board was made on Wednesday 3 April
    bool rebuilt;
  };
  // Sunday, next Monday, this week's Monday, and back into last week.
  for (Case c : {Case{4, 7, false}, Case{4, 8, true}, Case{4, 1, false}, Case{3, 31, true}}) {
    SCOPED_TRACE(c.day);
    clock->Set(UtcTicks(2024, 4, 3, 12));
    // Each case needs a board made on the Wednesday again, or it would start from the week the
    // previous case left behind.
    host->weekly.Initialize(tables->WeeklyBoardRows(), tables->WeeklyBoardMilestones());
    host->weekly.weeklyQuestDataList[0]->currentProgress = 7;
    clock->Set(UtcTicks(2024, c.month, c.day, 12));
    Restart();
    EXPECT_EQ(host->weekly.weeklyQuestDataList[0]->currentProgress, c.rebuilt ? 0 : 7);
    if (c.rebuilt) {
      // A rebuild evaluates the milestones at once, unlike a new player's board: 0 points reach
      // the first one but not the 50 of the second.
      EXPECT_EQ(host->weekly.progressSteps[0]->rewardStatus, ERewardStatus::Claimable) << "0 points";
      EXPECT_EQ(host->weekly.progressSteps[1]->rewardStatus, ERewardStatus::NotClaimable);
    }
  }
}

}  // namespace
}  // namespace emberwall
