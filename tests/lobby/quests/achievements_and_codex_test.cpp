/*
 * Drives the quest manager along step ladders, first the achievements' and then the enemy codex's,
 * and checks the records, granted rewards and save requests that end up on the test host. Each
 * test starts the manager over hand-made tables, reports progress and claims. Progress is a
 * running total held against the current step's amount, so one report can pass several steps,
 * which are then claimed in turn. The records are shared pointers, so a test can hold one and
 * watch it change.
 */
#include <gtest/gtest.h>

#include "quest_fixture.h"

namespace emberwall {
namespace {

// Two ladders: spins with steps at 10, 30 and 60, and Mythic heroes with steps at 1 and 3. The
// tests address a record by its row's position in this table.
class Achievements : public QuestWorld {
 protected:
  void SetUp() override {
    tables->achievements = {
        {101,
         EAchievementTarget::InGameSpin,
         {{0, 10, Reward("a0")}, {1, 30, Reward("a1")}, {2, 60, Reward("a2")}}},
        {102, EAchievementTarget::CollectMythic, {{0, 1, Reward("m0")}, {1, 3, Reward("m1")}}},
    };
  }
  // Builds the records from the rows as they stand, so a test that wants a record for an extra row
  // from the outset adds the row first. It comes before Start(), which works on the records it
  // finds. The last argument is the amount of the first CollectMythic step, which the starting
  // heroes are measured against.
  void NewPlayer(int starting_mythic) {
    host->achievements.Initialize(tables->AchievementRecordRows(), starting_mythic,
                                  tables->GetAchievementTargetAmount(EAchievementTarget::CollectMythic, 0));
  }
};

// A claim moves one step and judges the same total against the next amount, without resetting it:
// 45 spins pass 10 and 30 but not 60, and 15 more make exactly 60, which is enough.
TEST_F(Achievements, TheStepWalkPaysEveryStepOnceAndEndsClaimed) {
  NewPlayer(0);
  QuestManager& quests = Start();
  const auto spins = host->achievements.achievements[0];
  const AchievementRow& row = tables->achievements[0];
  quests.NotifyAchievement(EAchievementTarget::InGameSpin, 45, false);
  ASSERT_EQ(spins->status, EQuestStatus::Completed);

  quests.TryClaimAchievementReward(spins, row);
  EXPECT_EQ(spins->step, 1);
  EXPECT_EQ(spins->status, EQuestStatus::Completed) << "45 already passes step 1's 30";
  EXPECT_TRUE(quests.HasUnClaimedQuestReward());
  quests.TryClaimAchievementReward(spins, row);
  EXPECT_EQ(spins->step, 2);
  EXPECT_TRUE(spins->isLastStep);
  EXPECT_EQ(spins->status, EQuestStatus::InProgress);
  // The one report here that passes true, and so the one that appears among the saves.
  quests.NotifyAchievement(EAchievementTarget::InGameSpin, 15, true);
  quests.TryClaimAchievementReward(spins, row);
  EXPECT_EQ(spins->status, EQuestStatus::Claimed);
  quests.TryClaimAchievementReward(spins, row);  // nothing moves, the looked-up reward is still granted
  quests.NotifyAchievement(EAchievementTarget::InGameSpin, 100, false);

  // The 100 spins reported after the last claim are dropped: a claimed achievement stays at 60 and
  // does not go on to 160.
  EXPECT_EQ(spins->currentProgress, 60);
  EXPECT_EQ(spins->step, 2);
  EXPECT_EQ(host->granted, (std::vector<std::string>{"a0", "a1", "a2", "a2"}));
  EXPECT_EQ(host->recaps, 4);
  // Each claim asks for a save, as the other claims do: a paid step is never left only in memory.
  EXPECT_EQ(host->saves, (std::vector<std::string>{"TryClaimAchievementReward", "TryClaimAchievementReward",
                                                   "NotifyAchievement", "TryClaimAchievementReward",
                                                   "TryClaimAchievementReward"}));
}

// Two heroes against a first step of 1 complete the record before anything is reported.
TEST_F(Achievements, ANewPlayersMythicHeroesStartTheirAchievement) {
  NewPlayer(2);
  Start();
  EXPECT_EQ(host->achievements.achievements[1]->currentProgress, 2);
  EXPECT_EQ(host->achievements.achievements[1]->status, EQuestStatus::Completed);
  EXPECT_EQ(host->achievements.achievements[0]->status, EQuestStatus::InProgress);
}

TEST_F(Achievements, TheSaveFollowsTheTablesLengthByPosition) {
  NewPlayer(0);
  host->achievements.achievements[0]->currentProgress = 5;
  tables->achievements.pop_back();
  Start();
  ASSERT_EQ(host->achievements.achievements.size(), 1u);
  EXPECT_EQ(host->achievements.achievements[0]->currentProgress, 5);

  // Index 1 held the CollectMythic record before the table shrank. The record made there now must
  // take its target from the new row and begin at step 0.
  tables->achievements.push_back({103, EAchievementTarget::WatchAds, {{0, 1, nullptr}, {1, 2, nullptr}}});
  Restart();
  ASSERT_EQ(host->achievements.achievements.size(), 2u);
  EXPECT_EQ(host->achievements.achievements[1]->target, EAchievementTarget::WatchAds);
  EXPECT_EQ(host->achievements.achievements[1]->step, 0);
}

TEST_F(Achievements, GemsSpentAnywhereCountOnceAndOtherChargesDoNot) {
  tables->achievements.push_back({104, EAchievementTarget::SpendGem, {{0, 100, nullptr}, {1, 500, nullptr}}});
  NewPlayer(0);
  Start();
  GameEvents::Fire(ResourceConsumedSignal(EResourceType::Gem, BigNumber(60)));
  GameEvents::Fire(ResourceConsumedSignal(EResourceType::Gold, BigNumber(5000)));
  EXPECT_EQ(host->achievements.achievements[2]->currentProgress, 60);
  // A restarted manager follows the charges alone: the old one no longer counts them too.
  Restart();
  // 60 from before the restart and 50 now make 110, past the first step's 100. If the destroyed
  // manager still listened, the 50 would count twice and give 160.
  GameEvents::Fire(ResourceConsumedSignal(EResourceType::Gem, BigNumber(50)));
  const auto gems = host->achievements.achievements[2];
  EXPECT_EQ(gems->currentProgress, 110);
  EXPECT_EQ(gems->status, EQuestStatus::Completed);
}

// One ladder with steps at 5, 10 and 20 kills, and a discovery reward kept apart from the steps.
// No records are prepared, because the first kill report creates them.
class Codex : public QuestWorld {
 protected:
  void SetUp() override {
    tables->slainLadders = {{"goblin_walker",
                             Reward("first"),
                             {{0, 5, Reward("s0")}, {1, 10, Reward("s1")}, {2, 20, Reward("s2")}}}};
  }
  std::shared_ptr<EnemySlainProgress> Record(const std::string& id) {
    return host->codex.GetEnemySlainProgressById(id);
  }
};

TEST_F(Codex, AFirstKillDiscoversTheEnemyAndCountsEveryKill) {
  QuestManager& quests = Start();
  quests.NotifyEnemySlainProgress("goblin_walker", 7, false);
  quests.NotifyEnemySlainProgress("Goblin_Walker", 1, true);
  // An empty id makes no record: the counter below ends at 2, for the two spellings alone.
  quests.NotifyEnemySlainProgress("", 3, false);
  auto goblin = Record("goblin_walker");
  ASSERT_TRUE(goblin);
  EXPECT_EQ(goblin->currentProgress, 7);
  EXPECT_EQ(goblin->status, EQuestStatus::Completed);
  EXPECT_TRUE(goblin->isFirstDiscover);
  EXPECT_EQ(Record("Goblin_Walker")->id, 1) << "ids differing in case are two enemies";
  EXPECT_EQ(Record("Goblin_Walker")->status, EQuestStatus::Completed) << "no ladder: target 0";
  EXPECT_EQ(host->codex.idCounter, 2);
  EXPECT_EQ(host->saves, std::vector<std::string>{"NotifyEnemySlainProgress"});
  EXPECT_FALSE(quests.HasUnClaimedQuestReward());

  // Claiming step 0 leaves the 7 kills in place, and step 1 needs 10, so the record goes back to
  // InProgress.
  EXPECT_EQ(Names(quests.TryClaimEnemySlainProgressReward("goblin_walker", 0)),
            std::vector<std::string>{"s0"});
  EXPECT_EQ(goblin->step, 1);
  EXPECT_EQ(goblin->status, EQuestStatus::InProgress);
  EXPECT_EQ(goblin->currentProgress, 7);
  EXPECT_EQ(Names(quests.TryClaimFirstDiscoveryEnemyReward("goblin_walker")),
            std::vector<std::string>{"first"});
  // The flag stands for a discovery reward not yet claimed: the first kill sets it and the claim
  // clears it.
  EXPECT_FALSE(goblin->isFirstDiscover);
}

// 25 kills pass all three amounts, so three claims in a row close the record. Unlike a claimed
// achievement, a closed codex record goes on counting: 25 + 4 = 29.
TEST_F(Codex, TheLastStepClosesTheRecordButKillsStillCount) {
  QuestManager& quests = Start();
  quests.NotifyEnemySlainProgress("goblin_walker", 25, false);
  auto goblin = Record("goblin_walker");
  for (int step = 0; step <= 2; ++step)
    quests.TryClaimEnemySlainProgressReward("goblin_walker", goblin->step);
  EXPECT_TRUE(goblin->isLastStep);
  EXPECT_EQ(goblin->status, EQuestStatus::Claimed);
  quests.TryClaimEnemySlainProgressReward("goblin_walker", goblin->step);
  quests.NotifyEnemySlainProgress("goblin_walker", 4, false);
  EXPECT_EQ(goblin->currentProgress, 29);
  EXPECT_EQ(goblin->status, EQuestStatus::Claimed);
  EXPECT_EQ(goblin->step, 2);
}

TEST_F(Codex, ClaimAllKeepsTheKillsAndPaysEachReachedStepOnce) {
  QuestManager& quests = Start();
  bool raised = false;
  QuestManager::OnClaimedEnemyProgressRewards().Add(ember::Lifetime(quests),
                                                    [&](bool, const std::string&) { raised = true; });
  quests.NotifyEnemySlainProgress("goblin_walker", 12, false);
  quests.NotifyEnemySlainProgress("boarlet", 2, false);  // no ladder: only a discovery, no steps
  // One call takes the discovery and then each step reached, in ladder order: 12 kills pay for 5
  // and 10 and stop before 20. The boarlet adds nothing to the list, yet its discovery is settled,
  // and the whole call asks for one save.
  QuestRewardList paid = quests.ClaimAllEnemyProgressRewards({"goblin_walker", "boarlet"});
  auto goblin = Record("goblin_walker");
  EXPECT_EQ(Names(paid), (std::vector<std::string>{"first", "s0", "s1"}));
  EXPECT_EQ(goblin->currentProgress, 12);
  EXPECT_EQ(goblin->step, 2);
  EXPECT_TRUE(goblin->isLastStep);
  EXPECT_EQ(goblin->status, EQuestStatus::InProgress);
  EXPECT_FALSE(Record("boarlet")->isFirstDiscover);
  EXPECT_TRUE(raised);
  EXPECT_EQ(host->saves, std::vector<std::string>{"ClaimEnemyProgressRewards"});

  // 12 + 8 is exactly 20, which reaches the last step. The discovery and the earlier steps are
  // behind the record, so s2 comes alone.
  quests.NotifyEnemySlainProgress("goblin_walker", 8, false);
  EXPECT_EQ(Names(quests.ClaimAllEnemyProgressRewards({"goblin_walker"})), std::vector<std::string>{"s2"});
  EXPECT_EQ(goblin->status, EQuestStatus::Claimed);
  EXPECT_TRUE(quests.TryClaimEnemySlainProgressReward("goblin_walker", goblin->step).size() == 1)
      << "the looked-up reward is still granted, but the record does not move";
  EXPECT_EQ(goblin->step, 2);
}

}  // namespace
}  // namespace emberwall
