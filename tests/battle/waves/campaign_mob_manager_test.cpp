/*
 * Drives the campaign spawner through scripted waves on a stepped engine clock and checks what it
 * spawns, which events it posts and when the level moves on. Play hands wave 1 to the spawner
 * through the level, Run advances frames, and the slay helpers post the slain events the spawner
 * reacts to. Results are read from the spawner's own lists and counters, the fixture's event log,
 * and the level's current wave. Since time moves in steps of 0.02 seconds, the waits end a little
 * before or after a deadline, not on it.
 */
#include "battle/waves/campaign_mob_manager.h"

#include <gtest/gtest.h>

#include <cmath>

#include "config/formulas.h"
#include "wave_fixture.h"

namespace emberwall::testing {
namespace {

using CampaignMobManagerTest = WaveFixture;

// Returns the first modifier of that stat. NaN for a missing one fails both EXPECT_NEAR and
// EXPECT_FLOAT_EQ, so an absent modifier cannot pass as a value of zero.
float ModifierOf(const RecordingEnemy& enemy, EStatType stat) {
  for (const auto& modifier : enemy.modifiers) {
    if (modifier->statType == stat) return modifier->value;
  }
  return NAN;
}

TEST_F(CampaignMobManagerTest, ProfilesSpawnInOrderWithTheirDelaysAndTheCountdownStartsTheNext) {
  Play({Wave(1, {Profile("grunt", 3, 1, 10), Profile("chief", 1, 0, 5)})});
  EXPECT_EQ(mob_->GetEnemyAliveAmount(), 1) << "the first enemy comes at once";
  EXPECT_EQ(events, std::vector<std::string>{"NextWaveProfile"});
  // 51 frames make 1.02 seconds, just past the one second delay before the second grunt.
  Run(1.01);
  EXPECT_EQ(mob_->GetEnemyAliveAmount(), 2);
  Run(2);
  EXPECT_EQ(AliveIds(), (std::vector<std::string>{"grunt", "grunt", "grunt"}));
  EXPECT_FALSE(mob_->IsSpawning()) << "the loop ends one delay after its last spawn";
  EXPECT_EQ(mob_->WaveProfileIndex(), 0) << "the countdown still runs while enemies live";
  // The runs add up to 501 frames, or 10.02 seconds, just past the first profile's countdown of
  // 10.
  Run(7);
  EXPECT_EQ(mob_->WaveProfileIndex(), 1);
  EXPECT_EQ(AliveIds().back(), "chief");
  EXPECT_EQ(level_->met, (std::vector<std::string>{"grunt", "grunt", "grunt", "chief"}));
}

TEST_F(CampaignMobManagerTest, TheLastKillAfterTheLoopStartsTheNextProfileAtOnce) {
  Play({Wave(1, {Profile("grunt", 2, 0, 60), Profile("grunt", 1, 0, 60)}),
        Wave(2, {Profile("chief", 1, 0, 60)})});
  EXPECT_EQ(mob_->GetEnemyAliveAmount(), 2) << "no delay: the whole profile in one frame";
  // A few frames let the spawn loop finish, which is the case under test. The countdowns of 60
  // seconds are far off, so whatever moves on here was moved by a kill.
  Run(0.1);
  SlayAllWaveEnemies();
  EXPECT_EQ(mob_->WaveProfileIndex(), 1);
  EXPECT_EQ(mob_->GetEnemyAliveAmount(), 1);
  Run(0.1);
  // No frame runs between this and the checks: the level raises its wave number and hands over
  // wave 2 inside the slain event.
  SlayAllWaveEnemies();
  EXPECT_EQ(level_->current, 2) << "the last profile's last kill asks for the next wave with no pause";
  EXPECT_EQ(AliveIds(), std::vector<std::string>{"chief"});
}

// A kill inside a hit may start the next wave: the old wave's countdown and loop must not touch the new one.
TEST_F(CampaignMobManagerTest, AWaveStartedInsideAKillRunsItsFirstProfileItsFullCourse) {
  // Wave 1 would count down at 3 seconds, while wave 2's first profile spawns at 0 and 2 seconds
  // and lasts 10. After 3.5 seconds a leftover countdown would show as profile index 1, and a
  // disturbed loop as fewer than two grunts.
  Play({Wave(1, {Profile("grunt", 1, 0, 3)}),
        Wave(2, {Profile("grunt", 2, 2, 10), Profile("chief", 1, 0, 5)})});
  Run(0.1);
  SlayAllWaveEnemies();
  ASSERT_EQ(level_->current, 2);
  Run(3.5);  // past the first wave's countdown
  EXPECT_EQ(mob_->WaveProfileIndex(), 0);
  EXPECT_EQ(mob_->GetEnemyAliveAmount(), 2);
  EXPECT_FALSE(mob_->IsProfileCompleted());
  Run(7);
  EXPECT_EQ(mob_->WaveProfileIndex(), 1);
}

TEST_F(CampaignMobManagerTest, AFailedLevelSpawnsNoMoreAndLateKillsSettleNothing) {
  Play({Wave(1, {Profile("grunt", 3, 1, 60), Profile("chief", 1, 0, 60)}),
        Wave(2, {Profile("grunt", 1, 0, 5)})});
  // All three grunts are out by now (0, 1 and 2 seconds), but the loop would run on to second 3,
  // so IsSpawning turning false is the defeat's doing.
  Run(2.5);
  EventDispatcher::Instance().PostEvent(EventID::SubChapterFailed);
  EXPECT_FALSE(mob_->IsSpawning());
  SlayAllWaveEnemies();  // poison ticks and shots in flight after the defeat
  // Longer than the 60 second countdown, so a timer still running would show.
  Run(70);
  EXPECT_EQ(mob_->GetEnemyAliveAmount(), 0);
  EXPECT_EQ(mob_->WaveProfileIndex(), 0) << "no profile completes behind the defeat";
  EXPECT_EQ(level_->current, 1) << "the loss is settled on the wave it happened";
  EXPECT_EQ(events, std::vector<std::string>{"NextWaveProfile"});
}

TEST_F(CampaignMobManagerTest, HeldWavesSpawnNothingMoreAndKillsMoveNothingOn) {
  Play({Wave(1, {Profile("grunt", 3, 1, 5), Profile("chief", 1, 0, 5)}),
        Wave(2, {Profile("grunt", 1, 0, 5)})});
  Run(1.01);
  mob_->HoldWaves();
  EXPECT_FALSE(mob_->IsSpawning());
  EXPECT_EQ(mob_->GetEnemyAliveAmount(), 2) << "the enemies on the field stay";
  // Twice the 5 second countdown, with enemies still alive. The kills and a second wait follow, so
  // both ways of ending a profile are tried.
  Run(10);
  SlayAllWaveEnemies();
  Run(10);
  EXPECT_EQ(mob_->GetEnemyAliveAmount(), 0);
  EXPECT_EQ(mob_->WaveProfileIndex(), 0) << "neither the countdown nor the last kill ends the profile";
  EXPECT_EQ(level_->current, 1);
  // Goes straight to the spawner, past the level, to show that the hold also covers waves that
  // arrive later.
  mob_->StartSpawningEnemy(Wave(2, {Profile("grunt", 1, 0, 5)}));
  EXPECT_EQ(mob_->GetEnemyAliveAmount(), 0) << "a wave handed over while held is not spawned";
  EXPECT_EQ(events, std::vector<std::string>{"NextWaveProfile"});
}

TEST_F(CampaignMobManagerTest, TheFinalWaveWaitsForGolemsSummonsAndPendingSummons) {
  Play({Wave(1, {Profile("grunt", 1, 0, 60)})});
  // What holds the final wave back is taken away one piece at a time: the wave's grunt, the golem,
  // the pending summon and last the summoned enemy. No frame is run, so the 60 second countdown
  // plays no part.
  mob_->SpawnGolem(" ro ck ");
  ASSERT_EQ(mob_->GolemsAlive().size(), 1u) << "spaces are removed from golem ids";
  mob_->RegisterPendingSummoningEnemy();
  SlayAllWaveEnemies();
  EXPECT_TRUE(events.back() != "SubChapterCompleted");
  Slay(mob_->GolemsAlive()[0].Get());
  EXPECT_TRUE(events.back() != "SubChapterCompleted") << "a pending summon still holds the completion";
  mob_->CompletePendingSummoningEnemy();
  // The template itself serves as the summoner, because the only grunt on the field has already
  // been slain.
  EnemyControllerBase* summoner = mob_->GetEnemyPrefabById("grunt");
  EnemyControllerBase* summon = mob_->SpawnAndReturnSummoningEnemy(*summoner, "gru nt", {0, 5}, nullptr);
  ASSERT_NE(summon, nullptr);
  Slay(summon);
  EXPECT_EQ(events.back(), "SubChapterCompleted");
  EXPECT_EQ(mob_->GetAllEnemyAliveAmount(), 0);
}

TEST_F(CampaignMobManagerTest, ABossProfileAnnouncesItselfAndItsHalfTimeWithoutCancellation) {
  EnemySpawnProfileDataConfig boss = Profile("chief", 1, 0, 100, EWaveProfileType::Boss);
  // Half of 60 puts the half-time event at 30 seconds: 29.9 must still be silent and 30.1 must
  // have it.
  boss.bossLimitTime = 60;
  Play({Wave(1, {boss}), Wave(2, {Profile("grunt", 1, 0, 60)})});
  EXPECT_EQ(events, (std::vector<std::string>{"BossAppeared", "NextWaveProfile"}));
  EXPECT_EQ(mob_->EnemiesAlive()[0]->WorldPosition(), ember::Vec2(0, 10)) << "bosses take the middle lane";
  SlayAllWaveEnemies();
  Run(29.9);
  // The third event is wave 2's NextWaveProfile, caused by the boss's death.
  EXPECT_EQ(events.size(), 3u);
  Run(0.2);
  EXPECT_EQ(events.back(), "BossHalfTime") << "the timer outlives its wave";
}

TEST_F(CampaignMobManagerTest, HitPointsScaleByRatioOrByFormulaAndDamageByItsFraction) {
  EnemySpawnProfileDataConfig ratio = Profile("grunt", 1, 0, 60);
  ratio.hpScale = 10;
  ratio.dmgScale = 0.5f;
  EnemySpawnProfileDataConfig formula = Profile("g runt", 1, 0, 60);
  formula.hpScale = 999;  // ignored once a growth term is set
  formula.rWave = 0.1f;
  formula.mWave = 2;
  // The wave id of 7 feeds the growth, not the level's position, which is 1 here. The exponent is
  // the id less one, so 6.
  Play({Wave(7, {ratio, formula})});
  auto* first = dynamic_cast<RecordingEnemy*>(mob_->EnemiesAlive()[0].Get());
  ASSERT_NE(first, nullptr);
  // An hpScale of 10 means 1.1 per wave: 1.1^6 is about 1.7716, kept as the 77.16 percent added to
  // the base.
  EXPECT_NEAR(ModifierOf(*first, EStatType::Hp), (std::pow(1.1, 6) - 1) * 100, 1e-3);
  EXPECT_FLOAT_EQ(ModifierOf(*first, EStatType::Damage), 50) << "a dmgScale of 1 would double the damage";
  EXPECT_EQ(first->modifiers[0]->statType, EStatType::Hp) << "hit points first, then damage";
  ASSERT_NE(first->statRow, nullptr);
  EXPECT_EQ(first->statRow->name, "Grunt");
  Run(0.1);
  SlayAllWaveEnemies();
  ASSERT_EQ(mob_->GetEnemyAliveAmount(), 1) << "a profile id with spaces loads the template without them";
  auto* second = dynamic_cast<RecordingEnemy*>(mob_->EnemiesAlive()[0].Get());
  // The growth terms multiply: 1.7716 times 2 is about 3.5431, so the modifier is 254.31 percent.
  // Had hpScale been used, 999 would give a far larger number.
  EXPECT_NEAR(ModifierOf(*second, EStatType::Hp), (std::pow(1.1, 6) * 2 - 1) * 100, 1e-3)
      << "wave 7: six steps of rWave and one mWave step";
}

TEST_F(CampaignMobManagerTest, MissingTemplatesAreSkippedAndAWaveOfNoneMovesTheLevelOn) {
  // Wave 1 has nothing it can spawn, so no kill will ever end it. The level must already be on
  // wave 2 when Play returns, and in wave 2 the missing profile gives way to the grunts.
  Play({Wave(1, {Profile("nobody", 3, 0, 5)}),
        Wave(2, {Profile("nobody", 1, 0, 5), Profile("grunt", 2, 0, 5)})});
  EXPECT_EQ(level_->current, 2);
  EXPECT_EQ(mob_->EnemyPoolDataList().size(), 1u);
  EXPECT_EQ(mob_->GetEnemyAliveAmount(), 2);
}

TEST_F(CampaignMobManagerTest, AWorldBossFreezesTheFieldAtTheRaidPoint) {
  ember::Node& raid = scene_.AddChild("Raid");
  raid.SetPosition({0, 6});
  bounds_->tfBossRaidSpawnPoint = raid;
  // The grunt's countdown of half a second brings in the world boss while the grunt still lives,
  // so there is someone to freeze.
  Play({Wave(1, {Profile("grunt", 1, 0, 0.5f), Profile("chief", 1, 0, 60, EWaveProfileType::BossWorld)})});
  auto* grunt = dynamic_cast<RecordingEnemy*>(mob_->EnemiesAlive()[0].Get());
  Run(0.6);
  ASSERT_EQ(mob_->GetEnemyAliveAmount(), 2);
  EXPECT_TRUE(grunt->frozen);
  EXPECT_EQ(mob_->EnemiesAlive()[1]->WorldPosition(), ember::Vec2(0, 6));
  // The boss itself must stay free to move, although it shares the list with the frozen grunt.
  EXPECT_FALSE(dynamic_cast<RecordingEnemy*>(mob_->EnemiesAlive()[1].Get())->frozen);
}

}  // namespace
}  // namespace emberwall::testing
