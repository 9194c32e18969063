/*
 * Checks when the manager reads the host's standing and how it carries the values into login
 * quests and level achievements. A start, a new board, a game signal or a direct request brings on
 * a reading, so each test changes the standing first and triggers the reading afterwards. A
 * reading sets progress to the value found and does not add it, so repeating one changes nothing.
 */
#include <gtest/gtest.h>

#include "quest_fixture.h"

namespace emberwall {
namespace {

// Quests that measure where the player stands rather than count events: logged in today, the week's login
// days, the player's level and the levels of the artifacts and the Mythic heroes.
class StandingQuests : public QuestWorld {
 protected:
  void SetUp() override {
    tables->dailyQuests = {{1, EDailyQuestTarget::Login, 1, 20}, {2, EDailyQuestTarget::PlayCampaign, 2, 20}};
    tables->dailyMilestones = {{20, {}}};
    tables->weeklyQuests = {{11, EWeeklyQuestTarget::Login, 3, 20}};
    tables->weeklyMilestones = {{20, {}}};
    tables->achievements = {
        {101, EAchievementTarget::ReachPlayerLevel, {{0, 5, Reward("p0")}, {1, 10, Reward("p1")}}},
        {102, EAchievementTarget::ReachTotalArtifactLevel, {{0, 10, nullptr}, {1, 30, nullptr}}},
        {103, EAchievementTarget::ReachTotalMythicLegionLevel, {{0, 3, nullptr}, {1, 6, nullptr}}},
    };
    host->daily.Initialize(tables->DailyBoardRows(), tables->DailyBoardMilestones());
    host->weekly.Initialize(tables->WeeklyBoardRows(), tables->WeeklyBoardMilestones());
    // No row here collects Mythic heroes, so both the starting count and its target are 0.
    host->achievements.Initialize(tables->AchievementRecordRows(), 0, BigNumber(0));
  }
  // These helpers look in the host's lists at each call, because a new board puts other records
  // there. A pointer kept across a rebuild would still show the old quest.
  std::shared_ptr<DailyQuest> DailyLogin() { return host->daily.dailyQuestDataList[0]; }
  std::shared_ptr<WeeklyQuest> WeeklyLogin() { return host->weekly.weeklyQuestDataList[0]; }
  std::shared_ptr<Achievement> Record(int i) { return host->achievements.achievements[i]; }
};

TEST_F(StandingQuests, LoginQuestsCountEachDayOnceWhateverTheStarts) {
  // Must be set before Start(), which already takes a reading.
  host->standing.loginDaysThisWeek = 2;
  Start();
  EXPECT_EQ(DailyLogin()->currentProgress, 1);
  EXPECT_EQ(DailyLogin()->status, EQuestStatus::Completed);
  EXPECT_EQ(WeeklyLogin()->currentProgress, 2);
  EXPECT_EQ(host->daily.dailyQuestDataList[1]->currentProgress, 0) << "only the login quest hears it";

  QuestManager& again = Restart();  // the same day, started once more
  // If each start added its reading, the second would give 2 and 4 here.
  EXPECT_EQ(DailyLogin()->currentProgress, 1);
  EXPECT_EQ(WeeklyLogin()->currentProgress, 2);

  again.TryClaimDailyQuestReward(DailyLogin(), tables->dailyQuests[0]);
  host->standing.loginDaysThisWeek = 3;
  clock->Set(UtcTicks(2024, 4, 4, 0));
  // Only the daily board is rebuilt, but the reading serves both: the new login quest completes
  // although yesterday's was claimed, and the weekly one rises from 2 to its amount of 3, not to
  // 5.
  again.SetNewDailyQuest(DateTime::UtcNow());  // midnight while the game runs
  EXPECT_EQ(DailyLogin()->status, EQuestStatus::Completed) << "the new day's board has its login";
  EXPECT_EQ(WeeklyLogin()->status, EQuestStatus::Completed);
  EXPECT_EQ(WeeklyLogin()->currentProgress, 3);

  host->standing.loginDaysThisWeek = 1;
  clock->Set(UtcTicks(2024, 4, 8, 0));
  again.SetNewWeeklyQuest(DateTime::UtcNow());
  EXPECT_EQ(WeeklyLogin()->currentProgress, 1) << "a new week starts from today alone";
}

TEST_F(StandingQuests, LevelAchievementsRiseWithTheStandingAndNeverFall) {
  // A save that reaches the rows already past some of their steps, as a table grown under an old save does.
  host->standing = {.playerLevel = 7, .totalArtifactLevel = 4, .totalMythicLevel = 2};
  QuestManager& quests = Start();
  EXPECT_EQ(Record(0)->currentProgress, 7);
  EXPECT_EQ(Record(0)->status, EQuestStatus::Completed);
  EXPECT_EQ(Record(1)->currentProgress, 4);
  EXPECT_EQ(Record(2)->currentProgress, 2);

  host->standing.totalArtifactLevel = 12;
  // The signal is only a cue. The 12 comes from the standing, not from the signal's arguments.
  GameEvents::Fire(ArtifactUpdateSignal(3, EArtifactReceivedType::Upgrade));
  host->standing.totalMythicLevel = 3;
  GameEvents::Fire(HeroUnlockedSignal("mythic_a"));
  EXPECT_EQ(Record(1)->currentProgress, 12);
  EXPECT_EQ(Record(1)->status, EQuestStatus::Completed);
  EXPECT_EQ(Record(2)->status, EQuestStatus::Completed);

  host->standing.totalMythicLevel = 1;  // a level reset gives the levels back
  GameEvents::Fire(HeroUpgradedSignal("mythic_a"));
  // The reading of 1 is lower than the 3 already recorded and is ignored, so a step once reached
  // stays reached.
  EXPECT_EQ(Record(2)->currentProgress, 3);

  // The next step needs level 10 and the player is at 7, so the claim leaves the record
  // InProgress.
  quests.TryClaimAchievementReward(Record(0), tables->achievements[0]);
  EXPECT_EQ(Record(0)->status, EQuestStatus::InProgress);
  host->standing.playerLevel = 10;
  // No signal is fired for the player's level here, so the test asks for the reading itself.
  quests.ReportStanding(true);
  EXPECT_EQ(Record(0)->currentProgress, 10);
  EXPECT_EQ(Record(0)->status, EQuestStatus::Completed);
  Restart();
  EXPECT_EQ(Record(0)->currentProgress, 10) << "a start counts nothing twice";
  EXPECT_EQ(host->granted, std::vector<std::string>{"p0"});
}

}  // namespace
}  // namespace emberwall
