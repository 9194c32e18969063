/*
 * Runs waves through the blood path's spawner and checks when it announces bosses and which
 * modifiers its enemies carry. The wave fixture supplies the scene, the recorded events and the
 * recording enemies. Both tests look at the result straight after StartSpawningEnemy, before any
 * time has passed.
 */
#include "battle/waves/blood_path_mob_manager.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "wave_fixture.h"

namespace emberwall::testing {
namespace {

// The campaign's wave scene with the blood path's spawner in place of the campaign's.
class BloodPathMobManagerTest : public WaveFixture {
 protected:
  BloodPathMobManagerTest() {
    // The fixture's own spawner goes first, so the waves here are run by the blood path's alone.
    mob_->GetNode().Destroy();
    blood_ = &scene_.AddChild("BloodPathMob").AddComponent<BloodPathMobManager>();
    blood_->Init();
  }
  BloodPathMobManager* blood_ = nullptr;
};

TEST_F(BloodPathMobManagerTest, BossProfilesAreAnnouncedWhileTheWaveLoads) {
  blood_->StartSpawningEnemy(
      Wave(1, {Profile("chief", 1, 0, 5, EWaveProfileType::Boss), Profile("grunt", 2, 0, 5),
               Profile("chief", 1, 0, 5, EWaveProfileType::Boss)}));
  EXPECT_EQ(events, (std::vector<std::string>{"BossAppeared", "BossAppeared", "NextWaveProfile"}))
      << "both bosses before the first profile starts, and no half-time watch";
  Run(6);
  EXPECT_EQ(std::count(events.begin(), events.end(), "BossAppeared"), 2)
      << "a boss profile is announced once";
  EXPECT_EQ(std::count(events.begin(), events.end(), "BossHalfTime"), 0);
}

TEST_F(BloodPathMobManagerTest, EverySpawnCarriesThePathsMoveSpeedAndHpRulesEvenWhenZero) {
  blood_->StartSpawningEnemy(Wave(1, {Profile("grunt", 1, 0, 5)}));
  // The first enemy is already on the field when the call returns.
  ASSERT_EQ(blood_->GetEnemyAliveAmount(), 1);
  auto* enemy = dynamic_cast<RecordingEnemy*>(blood_->EnemiesAlive().front().Get());
  ASSERT_NE(enemy, nullptr);
  // The path's two rules come last, at indices 2 and 3; they are added even when their value is 0,
  // so the count stays at four.
  ASSERT_EQ(enemy->modifiers.size(), 4u);
  EXPECT_EQ(enemy->modifiers[2]->statType, EStatType::MoveSpeed);
  EXPECT_EQ(enemy->modifiers[2]->value, 0);
  EXPECT_EQ(enemy->modifiers[3]->statType, EStatType::Hp);
  EXPECT_EQ(enemy->modifiers[3]->modifyType, EValueModifyType::More);
  EXPECT_EQ(enemy->modifiers[3]->value, 0);
}

}  // namespace
}  // namespace emberwall::testing
