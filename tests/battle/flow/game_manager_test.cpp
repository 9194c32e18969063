/*
 * Checks how the game manager turns speed, pause and divisors into one time scale, how it stores
 * state and mode, and how it builds a run and takes it down again. ChangeGameState drives most of
 * it: it stores both values, then starts the campaign's delayed start-up or opens the lobby.
 * CleanUpScene must stop whatever is still pending from that start. The last test needs no running
 * game and compares the mode records with the shipped templates. Crash context and templates are
 * set through static functions, so the tests that set them also reset them.
 */
#include "battle/flow/game_manager.h"

#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <string>

#include "battle/flow/campaign_level_manager.h"
#include "battle/flow/flow_fixture.h"
#include "battle/flow/level_manager.h"
#include "engine/core/engine.h"
#include "engine/data/enum.h"
#include "engine/data/templates.h"
#include "foundation/error_reporting.h"
#include "foundation/game_modes.h"
#include "presentation/screens/ui_manager.h"
#include "shell/startup/scene_handler.h"
#include "support/reports.h"
#include "support/shipped_managers.h"

namespace emberwall {
namespace {

using testing::FlowFixture;

class GameManagerTest : public ::testing::Test {
 protected:
  // Reads the scale the engine really uses, as opposed to TimeScale(), which is the manager's own
  // result. Tests compare both to see that the value is passed on.
  float EngineScale() { return flow.Engine().Time().time_scale; }
  FlowFixture flow;
};

TEST_F(GameManagerTest, SpeedPauseAndDivisorsEndInOneTimeScale) {
  GameManager& game = flow.Game();
  game.SetGameSpeed(1.5f);
  // Divisors multiply: 1.5 / (2 x 4) = 0.1875. Each call returns an id, counted from 1, and that
  // id, not the divisor's value, is what removes it later.
  int two = game.AddTimeScaleDivisor(2);
  int four = game.AddTimeScaleDivisor(4);
  EXPECT_EQ(two, 1);
  EXPECT_EQ(four, 2);
  EXPECT_FLOAT_EQ(game.TimeScale(), 0.1875f);
  game.RemoveTimeScaleDivisor(two);
  EXPECT_FLOAT_EQ(game.TimeScale(), 1.5f / 4);
  game.RemoveTimeScaleDivisor(99);
  EXPECT_FLOAT_EQ(game.TimeScale(), 1.5f / 4) << "an unknown id changes nothing";
  game.RemoveTimeScaleDivisor(four);

  // A divisor of 0.5 counts as 1. Taken as it stands, it would give 1.5 / 0.5 = 3.
  game.AddTimeScaleDivisor(0.5f);
  EXPECT_FLOAT_EQ(game.TimeScale(), 1.5f) << "a divisor below 1 never speeds the game up";

  game.SetPauseState(true);
  EXPECT_EQ(game.TimeScale(), 0);
  // Frames run during the pause to show that the engine's scale stays at 0. Resuming then brings
  // back the 1.5 set earlier, so a pause does not overwrite the speed.
  flow.Run(0.1);
  EXPECT_EQ(EngineScale(), 0);
  game.SetPauseState(false);
  EXPECT_FLOAT_EQ(EngineScale(), 1.5f);

  // A negative speed is stored as 0, so time can stop but not run backwards.
  game.SetGameSpeed(-2);
  EXPECT_EQ(game.GameSpeed(), 0);
  EXPECT_EQ(EngineScale(), 0);
  EXPECT_TRUE(game.IsGameSpeed(0));
}

TEST_F(GameManagerTest, WinIsStoredQuietlyAndLoseIsStoredThenRefused) {
  GameManager& game = flow.Game();
  game.ChangeGameState(EGameState::Win, EGamePlayMode::BossRaid);
  EXPECT_EQ(game.GameState(), EGameState::Win);
  EXPECT_EQ(game.GamePlayMode(), EGamePlayMode::BossRaid);
  // The state and the mode are stored before the call throws, so a caller that catches the
  // exception finds the manager already in Lose with the new mode.
  EXPECT_THROW(game.ChangeGameState(EGameState::Lose, EGamePlayMode::Campaign), std::out_of_range);
  EXPECT_EQ(game.GameState(), EGameState::Lose);
  EXPECT_EQ(game.GamePlayMode(), EGamePlayMode::Campaign);
}

TEST_F(GameManagerTest, ACrashReportTellsTheRunsStateModeWaveAndStage) {
  CrashReportingService::Reset();
  CrashReportingService::SetGameplayContextProvider(&GameManager::CrashContext);
  // Builds a new map from the current context on each call, so the keys are those of the latest
  // report. Looking up an absent key with [] would give an empty string, which is why the missing
  // wave is checked with contains.
  auto keys = [] {
    std::map<std::string, std::string> found;
    for (const auto& [key, value] : CrashReportingService::Context()) found[key] = value;
    return found;
  };
  GameManager& game = flow.Game();
  game.ChangeGameState(EGameState::GamePlay, EGamePlayMode::BloodPath);
  // Reporting an operation is what makes the service ask the provider for the run's values. The
  // wave and stage set below therefore show up after the next report.
  CrashReportingService::TrackOperation("Test", "no level yet");
  EXPECT_EQ(keys()["game_state"], "GamePlay");
  EXPECT_EQ(keys()["game_mode"], "BloodPath");
  EXPECT_FALSE(keys().contains("wave")) << "no level, no wave";

  CampaignLevelManager& level = flow.MakeLevel<CampaignLevelManager>();
  level.SetCurrentWave(7);
  level.SetCurrentStageIndex(2);
  CrashReportingService::WatchCrashCandidate("Test.Watch", "with a level");
  EXPECT_EQ(keys()["wave"], "7");
  EXPECT_EQ(keys()["stage"], "2");
  // The provider is held outside the fixture, so it is removed here to keep it from being called
  // in later tests.
  CrashReportingService::SetGameplayContextProvider(nullptr);
  CrashReportingService::Reset();
}

TEST_F(GameManagerTest, ACrownMissionRunReplaysItsOwnChapterOnlyWithBothIdsSet) {
  GameManager& game = flow.Game();
  flow.Campaign().SelectSubChapter(1, 2);
  // The crown mission's own chapter is used when both ids are set and the mode is Crowmission.
  // With a sub-chapter of 0, or in another mode, the saved selection 1-2 is played, even though
  // 3-2 is still stored in the last case.
  game.SetCrowmissionChapter(3, 2);
  game.ChangeGameState(EGameState::None, EGamePlayMode::Crowmission);
  EXPECT_EQ(game.GetCampaignChapterSelection(), std::pair(3, 2));
  game.SetCrowmissionChapter(3, 0);
  EXPECT_EQ(game.GetCampaignChapterSelection(), std::pair(1, 2));
  game.SetCrowmissionChapter(3, 2);
  game.ChangeGameState(EGameState::None, EGamePlayMode::Campaign);
  EXPECT_EQ(game.GetCampaignChapterSelection(), std::pair(1, 2)) << "other modes play the saved selection";
}

TEST_F(GameManagerTest, TheLobbyReopensAWonGatesScreenOnceAndDropsTheRunsManagers) {
  GameManager& game = flow.Game();
  LevelManager& level = flow.MakeLevel<LevelManager>();
  game.ChangeGameState(EGameState::None, EGamePlayMode::GoldenDwarfWarehouse);
  // Remembers the current play mode, so it has to come after the change to the gate's mode and
  // before the lobby resets that mode to None.
  game.SetAfterGameMode();
  EXPECT_EQ(game.AfterGamePlayMode(), EGamePlayMode::GoldenDwarfWarehouse);
  flow.Campaign().SetCampaignDifficulty(EDifficulty::Hard);

  // The lobby's managers, as the lobby scene holds them, which the lobby's opening initialises.
  ember::Node& lobby = ember::Engine::Current().CreateScene("SceneLobby");
  ::emberwall::testing::PlaceLobbyManagers(lobby);
  lobby.AddChild("UIManager").AddComponent<UIManager>();
  game.ChangeGameState(EGameState::MainMenu, EGamePlayMode::None);
  EXPECT_EQ(game.GamePlayMode(), EGamePlayMode::None);
  EXPECT_EQ(game.AfterGamePlayMode(), EGamePlayMode::None)
      << "a later lost or abandoned run must not return to the gate's screen";
  EXPECT_EQ(game.GetLevelManager(), nullptr);
  EXPECT_EQ(game.Difficulty(), EDifficulty::Hard);
  EXPECT_FALSE(level.IsDestroying()) << "the manager goes with its scene, not with the lobby entry";
  flow.Run(0.5);  // the shop's preload runs out
}

// A level flow that counts its starts.
class CountingLevel : public LevelManager {
 public:
  // The base Begin is not called, so a start is counted without any level flow running.
  void Begin() override { ++begun; }
  int begun = 0;
  DESCRIBE(CountingLevel, LevelManager)
};

TEST_F(GameManagerTest, LeavingARunBeforeItsLevelBeginsCancelsTheStartDelay) {
  CountingLevel& level = flow.MakeLevel<CountingLevel>();
  // The start delay is 3 s. The run is left after 1 s, and the 5 s that follow go well past the
  // moment when the level would have begun.
  level.gameModeRule.gameModeStartRule = {EGameModeStartKind::Delay, 3, 0, false};
  flow.Game().SetupGameModeController();
  flow.Run(1);
  flow.Game().CleanUpScene(EGameScene::GamePlay);
  flow.Run(5);
  EXPECT_EQ(level.begun, 0);
  EXPECT_FALSE(flow.Controller().IsStarted());
}

// The campaign's level template of the folder, as the shipped one is found.
struct CampaignTemplates {
  // The folder does not exist, so the one template added by hand is all that can be found. Its
  // delay of 2 is the mark by which a test sees that the level came from here.
  CampaignTemplates() : templates("no-such-folder") {
    templates.AddSource("Manager/Level/CampaignLevel", "<CampaignLevelManager timeDelayShowResult=\"2\"/>");
    GameManager::SetTemplates(&templates);
  }
  // The manager holds a plain pointer to the member below, so it must be cleared before that
  // member is destroyed.
  ~CampaignTemplates() { GameManager::SetTemplates(nullptr); }
  ember::Templates templates;
};

TEST_F(GameManagerTest, TheCampaignStartUpBuildsItsLevelFromTheFolderAfterTenFrames) {
  CampaignTemplates templates;
  // The fixture's catalogue holds no hero and no screen: the roster and the notice screen say so.
  ember::testing::ExpectReports missing_content;
  GameManager& game = flow.Game();
  game.ChangeGameState(EGameState::GamePlay, EGamePlayMode::Campaign);
  // Five frames fall short of the ten the start-up waits, so there is no level yet. Ten more make
  // fifteen and take it past that point.
  flow.Run(5.0 / 60);
  EXPECT_EQ(game.GetLevelManager(), nullptr);
  flow.Run(10.0 / 60);
  auto* level = dynamic_cast<CampaignLevelManager*>(game.GetLevelManager());
  ASSERT_NE(level, nullptr);
  EXPECT_EQ(level->TimeDelayShowResult(), 2);
  EXPECT_EQ(level->GetCurrentChapterAndSubChapter(), std::pair(1, 1));
  // The price of 30 comes from the fixture's tables, which shows that the level was initialised
  // and not just created.
  EXPECT_EQ(level->SummonPrice().Value(), 30);
  game.CleanUpScene(EGameScene::GamePlay);
}

TEST_F(GameManagerTest, LeavingDuringTheStartUpsFirstFramesBuildsNothing) {
  CampaignTemplates templates;
  GameManager& game = flow.Game();
  game.ChangeGameState(EGameState::GamePlay, EGamePlayMode::Campaign);
  // Two frames are within the ten-frame wait. The second of running afterwards is 60 frames,
  // enough for a start-up that had not been cancelled to build its level.
  flow.Run(2.0 / 60);
  game.CleanUpScene(EGameScene::GamePlay);
  flow.Run(1);
  EXPECT_EQ(game.GetLevelManager(), nullptr);
  EXPECT_FALSE(flow.Controller().IsStarted());
}

// Each mode's run is made from the shipped templates named after the classes its record gives, and each
// template holds that class: a mode whose record names a class without a template would start without its
// level, spawner or service.
TEST(GameModeRecords, EveryPlayModeHasARecordWhoseClassesHaveShippedTemplates) {
  ember::Engine engine;
  ember::Node& scene = engine.CreateScene("SceneGamePlay");
  ember::Templates& templates = ::emberwall::testing::ShippedTemplates();
  // The loop runs over the enum's own table, so a mode added without a record fails here. None is
  // the exception and must have no record.
  for (const auto& member : ember::EnumTableOf<EGamePlayMode>().members) {
    const auto mode = static_cast<EGamePlayMode>(member.value);
    if (mode == EGamePlayMode::None) {
      EXPECT_EQ(FindGameMode(mode), nullptr);
      continue;
    }
    const GameModeRecord* record = FindGameMode(mode);
    ASSERT_NE(record, nullptr) << member.name;
    EXPECT_EQ(record->mode, mode);
    const std::pair<std::string_view, GameModeRecord::TypeOf> parts[] = {
        {GameManager::STR_LEVEL_MANAGER_PATH, record->level},
        {GameManager::STR_MOB_MANAGER_PATH, record->mob},
        {GameManager::STR_GAME_MODE_MANAGER_PATH, record->service}};
    for (auto [folder, type] : parts) {
      // A record may leave a part empty, and the service is the one that may stay so: the checks
      // after the loop require a level and a spawner for each mode.
      if (!type) continue;
      std::string name = std::string(folder) + std::string(type().name);
      // Template names drop the class name's ending, which is seven letters long:
      // CampaignLevelManager is looked up as CampaignLevel under the level folder.
      if (name.ends_with("Manager")) name.resize(name.size() - 7);
      ASSERT_TRUE(templates.Has(name)) << member.name << ": " << name;
      ember::Node& made = templates.Instantiate(name, scene);
      ember::Component* component = made.GetComponent<ember::Component>();
      ASSERT_NE(component, nullptr) << name;
      // IsA also accepts a class derived from the one the record names.
      EXPECT_TRUE(component->Type().IsA(type())) << name;
    }
    EXPECT_NE(record->level, nullptr) << member.name << " has no level flow";
    EXPECT_NE(record->mob, nullptr) << member.name << " has no spawner";
  }
}

}  // namespace
}  // namespace emberwall
