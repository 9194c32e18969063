/*
 * Tests the steps the lobby runs one after another, and the runner that orders them. The runner's
 * own tests use fake steps that write to a shared log; the real steps are called directly, usually
 * ShouldRun first to decide and then RunAsync to act. Results are read from the save, the write
 * count and the screens opened. The steps share their state through the save and through managers
 * reached by Ins(), so a test sets both up before it asks a step. Screen templates go on the shelf
 * before StartManager.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "battle/flow/game_manager.h"
#include "engine/async/completion_source.h"
#include "engine/async/waits.h"
#include "engine/render/atlas.h"
#include "engine/ui/ui_system.h"
#include "lobby/home/canvas_home.h"
#include "lobby/home/canvas_level_up.h"
#include "lobby/home/canvas_main_menu.h"
#include "lobby/home/canvas_resource.h"
#include "lobby/meta/canvas_unlock_feature.h"
#include "lobby/meta/feature_unlock_event.h"
#include "lobby/meta/feature_unlock_manager.h"
#include "lobby/meta/level_up_meta_step.h"
#include "lobby/meta/lobby_meta_steps.h"
#include "lobby/meta/navigation_meta_step.h"
#include "lobby/meta/new_chapter_meta_step.h"
#include "lobby/meta/progression_manager.h"
#include "lobby/meta/unlock_feature_meta_step.h"
#include "lobby/modes/canvas_blood_path.h"
#include "lobby/modes/canvas_boss_raid.h"
#include "lobby/modes/canvas_dungeon.h"
#include "lobby/modes/canvas_infinity_tower.h"
#include "lobby_fixture.h"
#include "player/mapping_main_data.h"
#include "player/user_campaign_data.h"

namespace emberwall {
namespace {

using testing::LobbyFixture;

// A step that records when it ran and, when told to, waits for a source.
struct FakeStep final : IMetaStep {
  FakeStep(std::string id, int priority, bool should, std::vector<std::string>* log)
      : id_(std::move(id)), priority_(priority), should_(should), log_(log) {}
  std::string Id() const override { return id_; }
  int Priority() const override { return priority_; }
  bool ShouldRun() override {
    // The question mark tells being asked from being run, so one log shows the order of both.
    log_->push_back("?" + id_);
    return should_;
  }
  ember::Task<> RunAsync(ember::CancellationToken) override { return Run(gate, id_, log_); }
  // A static coroutine that takes what it needs by value: the copies live in its frame, so a run
  // suspended at the gate does not reach back into the step.
  static ember::Task<> Run(std::shared_ptr<ember::CompletionSource<>> gate, std::string id,
                           std::vector<std::string>* log) {
    log->push_back(id);
    // Without a gate nothing suspends, and the run is complete by the time RunAsync returns.
    if (gate) co_await *gate;
    log->push_back(id + " done");
  }
  std::string id_;
  int priority_;
  bool should_;
  std::vector<std::string>* log_;
  std::shared_ptr<ember::CompletionSource<>> gate;
};

struct MetaStepsTest : LobbyFixture {
  explicit MetaStepsTest(const std::string& tables = "lobby") : LobbyFixture(tables) {}
  ProgressionManager& Runner() { return ProgressionManager::Ins(); }
  std::vector<std::string> log;
  std::shared_ptr<FakeStep> Step(std::string id, int priority, bool should = true) {
    return std::make_shared<FakeStep>(std::move(id), priority, should, &log);
  }
};

TEST_F(MetaStepsTest, APassAsksEveryStepFirstThenRunsThemByPriorityKeepingTheOrderOfEquals) {
  ProgressionManager& runner = Runner();
  runner.Register(Step("tutorial3", 10));
  runner.Register(Step("levelUp", 30));
  runner.Register(Step("tutorial3", 99));  // the same id twice: the second is dropped
  runner.Register(Step("skipped", 50, false));
  runner.Register(Step("tutorial4", 10));
  runner.RunAsync();
  // Asking follows the order of registration, running goes by priority from high to low: 30 first,
  // then the two at 10 as registered. Had the second tutorial3 replaced the first, its 99 would
  // have put it ahead of levelUp.
  EXPECT_EQ(log, (std::vector<std::string>{"?tutorial3", "?levelUp", "?skipped", "?tutorial4", "levelUp",
                                           "levelUp done", "tutorial3", "tutorial3 done", "tutorial4",
                                           "tutorial4 done"}));
  EXPECT_FALSE(runner.IsRunning());
}

TEST_F(MetaStepsTest, ARequestDuringAPassIsDroppedAndDestroyingTheRunnerEndsThePassQuietly) {
  ProgressionManager& runner = Runner();
  auto waiting = Step("popup", 30);
  waiting->gate = std::make_shared<ember::CompletionSource<>>();
  runner.Register(waiting);
  runner.Register(Step("later", 5));
  runner.RunAsync();
  ASSERT_TRUE(runner.IsRunning());
  runner.RequestRun();  // ignored: no second pass, no new steps asked
  EXPECT_EQ(log, (std::vector<std::string>{"?popup", "?later", "popup"}));
  // The gate is never completed, so the runner is destroyed while its pass is suspended inside the
  // first step.
  runner.GetNode().Destroy();
  Frames(2 / 60.0);
  EXPECT_EQ(log, (std::vector<std::string>{"?popup", "?later", "popup"})) << "no later step runs";
}

TEST_F(MetaStepsTest, LevelUpPaysEveryLevelTheExperienceCoversSavesAndThenShowsThePopUp) {
  AddTemplate<CanvasLevelUp>(false);
  StartManager();
  Profile().currentExp.Set(460);  // 100 + 150 + 200, and 10 over; level 3 is the last row, so 4 is the cap
  LevelUpMetaStep step;
  ASSERT_TRUE(step.ShouldRun());
  EXPECT_EQ(step.FromLevel(), 1);
  EXPECT_EQ(step.ToLevel(), 4);
  EXPECT_EQ(step.PendingExp(), 10);
  const double gold = Amount(EResourceType::Gold);
  ProgressionManager::Ins();
  // The copy carries the levels ShouldRun worked out, so the run below pays for them without
  // asking again.
  auto shared = std::make_shared<LevelUpMetaStep>(step);
  const int before = Writes();
  // The task runs within this call up to its wait on the pop-up, so the checks below need no frame
  // in between.
  shared->RunAsync({});
  EXPECT_EQ(Profile().GetLevel(), 4);
  EXPECT_EQ(Profile().currentExp.Value(), 10);
  EXPECT_EQ(Amount(EResourceType::Gold), gold + 300) << "levels 1 and 2 pay gold, merged";
  EXPECT_GT(Writes(), before) << "saved before the pop-up shows";
  ASSERT_TRUE(Opened<CanvasLevelUp>());
  // The profile is already at 4, but the pop-up opens on the level the player came from.
  EXPECT_EQ(manager->GetUI<CanvasLevelUp>()->ShownLevel(), 1);
  EXPECT_EQ(shared->LevelRewards().size(), 2u) << "gold and gems, merged";
}

TEST_F(MetaStepsTest, LevelUpNeedsSomeExperienceAndStopsOneAboveTheLastRow) {
  struct Case {
    int level, exp;
    bool runs;
    int to, left;
  };
  // Exactly 100 is enough for level 2 and leaves 0. Level 3 with 5000 pays 200 for the last row
  // and stops at 4 with 4800 left; level 4 has no row, so nothing runs. The last two numbers are
  // compared only for cases that run.
  for (const Case& c : {Case{1, 0, false, 1, 0}, Case{1, 100, true, 2, 0}, Case{3, 5000, true, 4, 4800},
                        Case{4, 5000, false, 4, 5000}}) {
    Profile().SetLevel(c.level);
    Profile().currentExp.Set(c.exp);
    LevelUpMetaStep step;
    EXPECT_EQ(step.ShouldRun(), c.runs) << c.level << " " << c.exp;
    if (c.runs) {
      EXPECT_EQ(step.ToLevel(), c.to);
      EXPECT_EQ(step.PendingExp(), c.left);
    }
  }
}

TEST_F(MetaStepsTest, FeaturesOpenOnceFromTheirFirstSatisfiedConfigurationAndQuietOnesNeedNoPopUp) {
  // Lobby is stored twice so that the list compared at the end can show the repeat being dropped.
  data->TutorialData->unlockedFeatures = {EFeatureUnlock::Lobby, EFeatureUnlock::Lobby};
  FeatureUnlockManager& features = FeatureUnlockManager::Ins();
  features.Init();
  Profile().SetLevel(2);
  EXPECT_EQ(features.GetUnlockableFeatures(), (std::vector{EFeatureUnlock::Artifact, EFeatureUnlock::Bag}));
  // Bag is unlockable at level 2 although its first configuration asks for level 5, so another of
  // its configurations is the one satisfied. GetUnlockCondition still returns the first.
  auto* first = dynamic_cast<const LevelRequirementConditionDataConfig*>(
      features.GetUnlockCondition(EFeatureUnlock::Bag));
  ASSERT_NE(first, nullptr) << "the first configuration speaks for the feature, satisfied or not";
  EXPECT_EQ(first->requiredLevel, 5);

  AddTemplate<CanvasUnlockFeature>(false);
  StartManager();
  std::vector<EFeatureUnlock> announced;
  FeatureUnlockEvent::Bus().Add(ember::Lifetime(scene),
                                [&](FeatureUnlockEvent e) { announced.push_back(e.feature); });
  auto step = std::make_shared<UnlockFeatureMetaStep>();
  ASSERT_TRUE(step->ShouldRun());
  step->RunAsync({});
  EXPECT_TRUE(Opened<CanvasUnlockFeature>()) << "Artifact is announced with the pop-up";
  EXPECT_TRUE(announced.empty());
  EXPECT_EQ(manager->GetUI<CanvasUnlockFeature>()->Feature(), EFeatureUnlock::Artifact);
  // Closing resumes the step within this call: the pop-up announces Artifact and the step goes on
  // to Bag, with no frame in between.
  manager->GetUI<CanvasUnlockFeature>()->CloseClick();
  EXPECT_EQ(announced, (std::vector{EFeatureUnlock::Artifact, EFeatureUnlock::Bag}))
      << "the pop-up announces Artifact as it closes; Bag opens quietly after it";
  EXPECT_EQ(data->TutorialData->unlockedFeatures,
            (std::vector{EFeatureUnlock::Lobby, EFeatureUnlock::Artifact, EFeatureUnlock::Bag}))
      << "the repeat is gone and both unlocks are saved";
  EXPECT_FALSE(features.TryUnlock(EFeatureUnlock::Bag));
  EXPECT_FALSE(features.TryUnlock(EFeatureUnlock::Shop)) << "no configuration: stays locked";
}

TEST_F(MetaStepsTest, AfterATowerRunTheLobbyTabTheHubAndTheTowerOpen) {
  AddTemplate<CanvasHome>(false);
  AddTemplate<CanvasMainMenu>(false);
  AddTemplate<CanvasDungeon>(false);
  // The tower's screen is the shipped one, with the resource bar it opens, drawn from the baked art.
  if (const char* baked = std::getenv("EMBERWALL_ASSETS")) {
    for (const char* atlas : {"ui", "places"})
      engine.Service<ember::ui::UiSystem>().AddAtlas(
          std::make_shared<ember::render::Atlas>(ember::render::Atlas::Load(baked, atlas)));
  }
  testing::ShippedTemplates().Instantiate("Canvas/InfinityTower", shelf).SetActive(false);
  testing::ShippedTemplates().Instantiate("Canvas/Resource", shelf).SetActive(false);
  StartManager();
  GameManager::Ins().SetNavigation(ENavigation::Infinity);
  auto step = std::make_shared<NavigationMetaStep>();
  // With this flag up the step follows the request and opens the screens; with it down, as in the
  // next test, the request is only cleared.
  ProgressionManager::Ins().SetRunNavigate(true);
  ASSERT_TRUE(step->ShouldRun());
  step->RunAsync({});
  Frames(11 / 60.0);
  EXPECT_TRUE(Opened<CanvasHome>());
  EXPECT_TRUE(Opened<CanvasDungeon>());
  EXPECT_TRUE(Opened<CanvasInfinityTower>());
  EXPECT_EQ(GameManager::Ins().Navigation(), ENavigation::None);
}

TEST_F(MetaStepsTest, ARequestIsOnlyClearedWhenSomethingElseWasShownThisVisit) {
  AddTemplate<CanvasHome>(false);
  AddTemplate<CanvasBloodPath>(false);
  StartManager();
  GameManager::Ins().SetNavigation(ENavigation::BloodPath);
  ProgressionManager::Ins().SetRunNavigate(false);
  std::make_shared<NavigationMetaStep>()->RunAsync({});
  // As many frames as the tower request gets above, so a screen that opened late would be caught
  // here too.
  Frames(11 / 60.0);
  EXPECT_FALSE(Opened<CanvasBloodPath>());
  EXPECT_EQ(GameManager::Ins().Navigation(), ENavigation::None);
}

// The walk to a new chapter waits for a player past the second gameplay tutorial whose selection lies past
// the map's furthest open chapter, and only on a chapter the map has.
TEST_F(MetaStepsTest, TheNewChapterStepWaitsForASelectionPastTheMapsFurthestOpenChapter) {
  data->MappingMainData.reset();
  // Clears the dirty mark, so the one checked below can only come from PendingChapter.
  save->SaveUserData("clean");
  // More than a question: with the section gone, the call creates one and marks the save dirty,
  // and still answers 0.
  EXPECT_EQ(NewChapterAnimationMetaStep::PendingChapter(), 0);
  ASSERT_NE(data->MappingMainData, nullptr) << "a save without the map's section gets one";
  EXPECT_TRUE(save->IsDirty()) << "written with the next save, not at once";

  MappingMainData& map = *data->MappingMainData;
  EXPECT_EQ(NewChapterAnimationMetaStep::GetCurrentUnlockedMapChapter(map), 1) << "nothing open yet";
  for (int id = 1; id <= 6; ++id) map.mapDatas.push_back(std::make_shared<MapData>(id, id <= 3, id < 3));
  map.BuildLookup();
  EXPECT_EQ(NewChapterAnimationMetaStep::GetCurrentUnlockedMapChapter(map), 3);
  struct Case {
    int chapter, sub;
    bool tutorialDone;
    int pending;
  };
  // The map is open up to 3. Selection 2-1 counts as map chapter 4, one past that, so 4 is
  // pending; 1-3 is chapter 3, already open; 3-1 lies beyond the six entries. The third case
  // repeats 2-1 with the tutorial undone, so the flag alone turns 4 into 0.
  for (Case c : {Case{2, 1, true, 4}, Case{1, 3, true, 0}, Case{2, 1, false, 0}, Case{3, 1, true, 0}}) {
    data->CampaignData->SelectSubChapter(c.chapter, c.sub);
    data->TutorialData->isCompletedGamePlayTutorial2.Set(c.tutorialDone);
    EXPECT_EQ(NewChapterAnimationMetaStep::PendingChapter(), c.pending) << c.chapter << "-" << c.sub;
  }
}

TEST(LobbyTutorialStepsTest, EachTutorialIsDueByTheGameplayTutorialsAndTheLevel) {
  struct Case {
    int number, level;
    bool gameplayDone, due;
  };
  // Tutorial 1 is due at once, 2 needs the gameplay tutorials, 3 waits for level 2 and 4 for level
  // 3. Both gameplay flags are set together, so these cases do not tell which one counts.
  for (Case c :
       {Case{1, 1, false, true}, Case{2, 1, false, false}, Case{2, 1, true, true}, Case{3, 1, true, false},
        Case{3, 2, true, true}, Case{4, 2, true, false}, Case{4, 3, true, true}}) {
    UserTutorialData tutorial;
    tutorial.isCompletedGamePlayTutorial1.Set(c.gameplayDone);
    tutorial.isCompletedGamePlayTutorial2.Set(c.gameplayDone);
    // The wall's lesson comes after the artifacts' lesson.
    tutorial.isCompletedMainMenuTutorial3.Set(c.number == 4);
    EXPECT_EQ(MainMenuTutorialMetaStep::IsDue(c.number, tutorial, c.level), c.due)
        << "tutorial " << c.number << " at level " << c.level;
  }
  UserTutorialData done;
  done.isCompletedMainMenuTutorial3.Set(true);
  EXPECT_FALSE(MainMenuTutorialMetaStep::IsDue(3, done, 5));
  // The wall's lesson waits for the artifacts' lesson, whatever the level.
  UserTutorialData artifactsAhead;
  EXPECT_FALSE(MainMenuTutorialMetaStep::IsDue(4, artifactsAhead, 5));
  // Level 3 is enough here where 5 was not above: the two records differ only in the flag of
  // tutorial 3.
  EXPECT_TRUE(MainMenuTutorialMetaStep::IsDue(4, done, 3));
}

// The lobby with the tutorials' table, the wall's tree and the overlay's art.
struct LobbyTutorialsTest : MetaStepsTest {
  LobbyTutorialsTest() : MetaStepsTest("lobby_tutorials") {
    if (const char* baked = std::getenv("EMBERWALL_ASSETS"))
      engine.Service<ember::ui::UiSystem>().AddAtlas(
          std::make_shared<ember::render::Atlas>(ember::render::Atlas::Load(baked, "ui")));
  }
};

// A lobby tutorial's step begins it and waits for its end; the first and the last are marked done by their
// step, the other two mark themselves from inside their own steps. Leaving the lobby during one leaves it
// unmarked.
TEST_F(LobbyTutorialsTest, ALobbyTutorialStepWaitsForItsTutorialAndSavesItsEnd) {
  testing::ShippedTemplates().Instantiate("Canvas/TutorialMainMenu", shelf).SetActive(false);
  StartManager();
  ProgressionManager::Ins().SetRunNavigate(true);
  // The fixture starts with gameplay tutorial 2 done, and in that state ShouldRun marks this
  // lesson and answers false, so the flag is taken back first.
  data->TutorialData->isCompletedGamePlayTutorial2.Set(false);
  auto step = std::make_shared<MainMenuTutorial1MetaStep>();
  ASSERT_TRUE(step->ShouldRun());
  ember::CancellationSource leave;
  step->RunAsync(leave.Token());
  // Starting the lesson lowers the flag raised above, so a navigation step run after it would open
  // no screen.
  EXPECT_FALSE(ProgressionManager::Ins().RunNavigate());
  // Counted after the start, so that only a write caused by the cancel would show.
  const int before = Writes();
  leave.Cancel();
  EXPECT_FALSE(data->TutorialData->isCompletedMainMenuTutorial1.Value());
  EXPECT_EQ(Writes(), before) << "a tutorial cut short is not saved";
}

// Lobby tutorial 1 ends by starting gameplay tutorial 2, so with that done its flag can only be missing by
// damage: the step marks it and saves, and runs nothing, neither the lesson nor its reset of the collection.
TEST_F(MetaStepsTest, LobbyTutorialOneIsMarkedWithoutRunningOnceGameplayTutorialTwoIsDone) {
  StartManager();
  auto step = std::make_shared<MainMenuTutorial1MetaStep>();
  const int before = Writes();
  // The marking and the save happen inside ShouldRun itself, so asking this step can change the
  // save; RunAsync is not called here.
  EXPECT_FALSE(step->ShouldRun());
  EXPECT_TRUE(data->TutorialData->isCompletedMainMenuTutorial1.Value());
  EXPECT_GT(Writes(), before);
}

// Lobby tutorial 4 teaches learning the wall's node 1: a node already learned marks it done, and a price
// out of reach puts it off, so its learn button never leads nowhere.
TEST_F(LobbyTutorialsTest, WaitsForTheFirstNodesPriceAndIsMarkedWhenTheNodeIsLearned) {
  StartManager();
  // Level 3 and tutorial 3 done are what makes lesson 4 due, which leaves the price and the node
  // to decide the answers below.
  Profile().SetLevel(3);
  data->TutorialData->isCompletedMainMenuTutorial3.Set(true);
  auto step = std::make_shared<MainMenuTutorial4MetaStep>();
  auto& gold = *data->ResourceData->GetGameResource(EResourceType::Gold);
  // One short of the price refuses and 500 exactly is enough. A refusal over the price leaves the
  // lesson unmarked, so it can still come up once the gold is there.
  gold.SetAmount(499);
  EXPECT_FALSE(step->ShouldRun()) << "node 1 costs 500 Gold";
  EXPECT_FALSE(data->TutorialData->isCompletedMainMenuTutorial4.Value());
  gold.SetAmount(500);
  EXPECT_TRUE(step->ShouldRun());
  // The gold stays at 500, so the refusal below comes from the node being learned, not from the
  // price.
  data->FortressWallData->AddMinorNode(1);
  const int before = Writes();
  EXPECT_FALSE(step->ShouldRun());
  EXPECT_TRUE(data->TutorialData->isCompletedMainMenuTutorial4.Value());
  EXPECT_GT(Writes(), before);
}

}  // namespace
}  // namespace emberwall
