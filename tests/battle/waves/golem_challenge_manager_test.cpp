/*
 * Checks when golem challenges are offered, which golem comes at which level, and how its hit
 * points scale. A wave goes in through ShowGolemChallengeWave, engine frames carry it over the
 * pause, and the offer comes back as an event that the fixture stores. Wins, acceptance and the
 * end of a level reach the manager as events too, so the tests post them instead of calling a
 * method. The game mode and the tutorial flag live in shared services, which the fixture sets
 * before the manager's Init.
 */
#include "battle/waves/golem_challenge_manager.h"

#include <gtest/gtest.h>

#include <cmath>

#include "../../config/table_fixture.h"
#include "battle/flow/game_manager.h"
#include "config/golem_challenge_global_data_config.h"
#include "player/user_data.h"
#include "player/user_data_manager.h"
#include "player/user_tutorial_data.h"

namespace emberwall::testing {
namespace {

class GolemChallengeManagerTest : public ::testing::Test {
 protected:
  GolemChallengeManagerTest() : tables_("waves") {
    ember::Node& scene = tables_.Engine().CreateScene("SceneGamePlay");
    auto data = std::make_shared<UserData>();
    data->Initialize();
    users_ = &scene.AddChild("Users").AddComponent<UserDataManager>();
    tables_.PlaceService<GameManager>();
    // Swapped before SetData, so a save made from here on ends in the empty function.
    users_->SetFileWriterForTesting([](const std::string&, std::string_view) {});  // the save stays in memory
    users_->SetData(data);
    // The finished tutorial and the campaign mode below let offers through. The tests for missing
    // offers change them back.
    users_->GetUserData()->TutorialData->isCompletedGamePlayTutorial1.Set(true);
    GameManager::Ins().ChangeGameState(EGameState::GamePlay, EGamePlayMode::Campaign);
    golems_ = &scene.AddChild("Golems").AddComponent<GolemChallengeManager>();
    golems_->Init();
    offers_ = EventDispatcher::Instance().RegisterListener(
        EventID::ShowGolemChallenge,
        [this](const std::any& p) { offered.push_back(Payload<GolemChallengeData>(p)); });
  }
  // The dispatcher is shared by the whole process and the listener captures this fixture, so
  // leaving it registered would let a later test call into a destroyed object.
  ~GolemChallengeManagerTest() override {
    EventDispatcher::Instance().RemoveListener(EventID::ShowGolemChallenge, offers_);
  }
  // The small tolerance keeps rounding in the sum from adding a frame: 0.98 seconds is 49 frames.
  void Run(double seconds) {
    for (double t = 0; t < seconds - 1e-9; t += 0.02) tables_.Engine().Frame(0.02);
  }
  // The hpScale of 10 on this one profile is what the golem's hit points are later worked out
  // from.
  static EnemyWaveDataConfig WaveOf(int id, EModeType mode = EModeType::Normal) {
    EnemyWaveDataConfig wave(id);
    wave.modeType = mode;
    EnemySpawnProfileDataConfig plain;
    plain.id = "grunt";
    plain.hpScale = 10;
    wave.profileDataConfigs.push_back(plain);
    return wave;
  }
  void Beat() { EventDispatcher::Instance().PostEvent(EventID::GolemChallengeCompleted); }

  TableFixture tables_;
  UserDataManager* users_ = nullptr;
  GolemChallengeManager* golems_ = nullptr;
  EventDispatcher::Handle offers_;
  std::vector<GolemChallengeData> offered;
};

TEST_F(GolemChallengeManagerTest, GolemWavesComeFromTheFirstOneAtTheirInterval) {
  std::vector<bool> golem_waves;
  for (int wave : {4, 5, 6, 10, 15}) golem_waves.push_back(golems_->IsGolemChallengeWave(wave));
  EXPECT_EQ(golem_waves, (std::vector<bool>{false, true, false, true, true}));
  // The loader gives the table out as const. The cast edits it in place, so the manager's next
  // question already sees the new interval.
  const_cast<GolemChallengeGlobalDataConfig*>(tables_.Loader().GolemChallengeConfig())->golemWaveInterval = 0;
  EXPECT_TRUE(golems_->IsGolemChallengeWave(5));
  EXPECT_FALSE(golems_->IsGolemChallengeWave(10)) << "interval 0: only the first golem wave";
}

TEST_F(GolemChallengeManagerTest, AnOfferComesASecondLaterAndAnEndedLevelCancelsIt) {
  // Wave 4 is no golem wave and must leave no trace, so the single offer below belongs to wave 5.
  golems_->ShowGolemChallengeWave(WaveOf(4));
  golems_->ShowGolemChallengeWave(WaveOf(5));
  Run(0.98);
  EXPECT_TRUE(offered.empty());
  Run(0.04);
  ASSERT_EQ(offered.size(), 1u);
  EXPECT_EQ(offered[0].pinnedGolemId, "rock");
  EXPECT_EQ(offered[0].currentGolemId, "rock");
  EXPECT_EQ(offered[0].level, 1);
  EXPECT_EQ(golems_->GetGolemRewards().size(), 1u);

  // Wave 10 is a golem wave and would be offered after a second. The level ends first, and two
  // seconds of waiting show that the offer was dropped.
  golems_->ShowGolemChallengeWave(WaveOf(10));
  EventDispatcher::Instance().PostEvent(EventID::SubChapterCompleted);
  Run(2);
  EXPECT_EQ(offered.size(), 1u);
  EXPECT_FALSE(golems_->ChallengeWave());
}

TEST_F(GolemChallengeManagerTest, NoOffersBeforeTheFirstTutorialOrOutsideTheirModes) {
  // The mode is all that differs from the fixture's set-up here, so it alone must hold the offer
  // back.
  GameManager::Ins().ChangeGameState(EGameState::GamePlay, EGamePlayMode::InfinityTower);
  golems_->ShowGolemChallengeWave(WaveOf(5));
  Run(1.1);
  GameManager::Ins().ChangeGameState(EGameState::GamePlay, EGamePlayMode::BloodPath);
  users_->GetUserData()->TutorialData->isCompletedGamePlayTutorial1.Set(false);
  golems_->ShowGolemChallengeWave(WaveOf(5));
  Run(1.1);
  EXPECT_TRUE(offered.empty());
}

TEST_F(GolemChallengeManagerTest, EachGolemBeatenRaisesTheLevelByAtLeastOneUpToTheMaximum) {
  // Starts with the golem before any win, so three wins give four ids. The level goes 1, 2, 3 and
  // then stays at 3, which repeats the last golem.
  std::vector<std::string> ids{golems_->GetCurrentGolemId()};
  for (int beaten = 0; beaten < 3; ++beaten) {
    Beat();
    ids.push_back(golems_->GetCurrentGolemId());
  }
  EXPECT_EQ(ids, (std::vector<std::string>{"rock", "rock_two", "rock_three", "rock_three"}));
  EXPECT_EQ(golems_->GolemCurrentLevel(), 3);
}

TEST_F(GolemChallengeManagerTest, TheGolemsHitPointsFollowTheChallengeWaveAndItsModeType) {
  EXPECT_TRUE(golems_->GetGolemModifiers().empty()) << "no challenge wave, no scale";
  // The challenge wave is known at once, before the offer's pause has passed, so no frames are
  // needed.
  golems_->ShowGolemChallengeWave(WaveOf(5, EModeType::Hard));
  ModifyStatDataList modifiers = golems_->GetGolemModifiers();
  ASSERT_EQ(modifiers.size(), 1u);
  EXPECT_EQ(modifiers[0]->statType, EStatType::Hp);
  // Wave 5 takes four steps of 1.1: 1.4641, so 46.41 percent on top of the base.
  EXPECT_NEAR(modifiers[0]->value, (std::pow(1.1, 4) - 1) * 100, 1e-3);
  EXPECT_EQ(golems_->GetCurrentGolemName(), "Hard Rock") << "the wave's own mode type picks the stats";
  // Moves on to rock_two while the Hard wave is still set. With no stats for that pair there is
  // nothing to scale, and the name falls back to the id.
  Beat();
  EXPECT_TRUE(golems_->GetGolemModifiers().empty()) << "rock_two has no Hard stats";
  EXPECT_EQ(golems_->GetCurrentGolemName(), "rock_two");
  EventDispatcher::Instance().PostEvent(EventID::GolemChallengeAccepted);
  EXPECT_FALSE(golems_->ChallengeWave()) << "accepting clears the wave, after the widget spawned the golem";
}

}  // namespace
}  // namespace emberwall::testing
