// The revive offer takes one answer, lands each blessing on its own icon with its line beneath, and reviving
// into an empty field wins only when the final wave has nothing left to spawn.
#include "battle/ui/canvas_revive.h"

#include <gtest/gtest.h>

#include "battle/flow/game_manager.h"
#include "battle/ui/ui_revive.h"
#include "battle/waves/mob_manager.h"
#include "config/in_game_revive_blessing_global_data_config.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "foundation/event_dispatcher.h"
#include "run_ui_fixture.h"

namespace emberwall {
namespace {

// A spawner that the test says is still spawning its wave, or done.
class StubMobManager final : public MobManager {
 public:
  // Sets the inherited flag directly, so a test can choose the state without running a wave.
  void SetSpawning(bool spawning) { isSpawning = spawning; }
  DESCRIBE(StubMobManager, MobManager)
};

// A level that is in its final wave.
class FinalWaveLevel final : public LevelManager {
 public:
  // Fixed at true, so in the tests below only the spawner's state decides whether a revive wins.
  bool IsFinalWave() const override { return true; }
  DESCRIBE(FinalWaveLevel, LevelManager)
};

// Builds a revive screen by hand with two blessing slots and their lines, and counts the completed
// and failed events, so a test can tell a win or a defeat from an answer that was ignored.
struct CanvasReviveTest : testing::RunUiFixture {
  CanvasRevive* screen = nullptr;
  int completed = 0;
  int failed = 0;
  std::vector<std::pair<EventID, EventDispatcher::Handle>> listeners;

  CanvasReviveTest() {
    CanvasRevive& made = AddTemplate<CanvasRevive>();
    ember::Node& node = made.GetNode();
    made.btnRevive = &node.AddChild("revive").AddComponent<ember::ui::Button>();
    made.btnContinue = &node.AddChild("continue").AddComponent<ember::ui::Button>();
    made.txtCountdown = &AddLabel(node, "countdown");
    made.timecountdown = 0.5f;
    made.delayBetweenAppear = 0.1f;
    for (const char* name : {"slot1", "slot2"}) {
      ember::Node& slot = node.AddChild(name);
      UIRevive& blessing = slot.AddComponent<UIRevive>();
      blessing.imgIcon = &AddImage(slot, "icon");
      // Slots and lines are paired by index, so both lists must be filled in the same order.
      made.listUiRevive.push_back(&blessing);
      ember::Node& line = node.AddChild(std::string(name) + "Line");
      UIReviveDescription& description = line.AddComponent<UIReviveDescription>();
      description.root = &line.AddChild("root");
      description.txtDesc = &AddLabel(*description.root, "text");
      made.listUiReviveInfo.push_back(&description);
    }
    StartManager();
    // The listener keeps a reference to one of the fixture's counters, so its handle is stored for
    // removal before the fixture goes.
    auto count = [this](EventID id, int& counter) {
      listeners.emplace_back(
          id, EventDispatcher::Instance().RegisterListener(id, [&counter](const std::any&) { ++counter; }));
    };
    count(EventID::SubChapterCompleted, completed);
    count(EventID::SubChapterFailed, failed);
  }
  ~CanvasReviveTest() override {
    // The dispatcher is shared and outlives the test; a listener left in it would write to a
    // counter that no longer exists.
    for (auto& [id, handle] : listeners) EventDispatcher::Instance().RemoveListener(id, handle);
  }
  CanvasRevive& Offer() {
    // EXPECT and not ASSERT, since ASSERT returns without a value and this method has one to
    // return. The offer comes from the level, as in a run, and one frame has passed when the
    // caller gets it.
    EXPECT_TRUE(level.TryShowReviveOption());
    screen = manager->GetUI<CanvasRevive>();
    Frame();
    return *screen;
  }
};

TEST_F(CanvasReviveTest, EachBlessingLandsOnItsOwnIconAndItsLineComesInAfterTheReveal) {
  Offer();
  for (const auto& line : screen->listUiReviveInfo)
    EXPECT_FALSE(line->root->ActiveSelf()) << "the lines wait for the reveal";
  Frames(1.5);
  ASSERT_EQ(screen->listUiRevive.size(), 2u);
  std::vector<int> ids;
  for (std::size_t i = 0; i < 2; ++i) {
    const UIRevive& slot = *screen->listUiRevive[i];
    // Stops the test here on an empty slot, since the lines below dereference the config.
    ASSERT_NE(slot.Config(), nullptr);
    ids.push_back(slot.Config()->id);
    EXPECT_EQ(slot.imgIcon->sprite, slot.Config()->sprIcon) << "the spin stops on the blessing's own icon";
    const UIReviveDescription& line = *screen->listUiReviveInfo[i];
    EXPECT_TRUE(line.root->ActiveSelf());
    EXPECT_EQ(line.txtDesc->Text(), slot.Config()->GetFormatDescription());
  }
  EXPECT_EQ(ids, (std::vector<int>{1, 3})) << "the healing blessing first, then one of another group";
}

TEST_F(CanvasReviveTest, TheFirstAnswerSwitchesBothButtonsOffSoASecondTapDoesNothing) {
  Offer();
  EXPECT_TRUE(GameManager::Ins().IsPaused());
  screen->btnRevive->Click();
  EXPECT_EQ(level.ReviveCount(), 1);
  EXPECT_FALSE(GameManager::Ins().IsPaused());
  // The first answer went through the button; these call the methods directly, so they must refuse
  // by themselves and not rely on the buttons being off.
  screen->OnClickRevive();
  screen->Continue();
  EXPECT_EQ(level.ReviveCount(), 1) << "a second tap during the close pays for no second revive";
  EXPECT_EQ(failed, 0) << "nor gives up the run just paid for";

  Offer();
  EXPECT_TRUE(screen->btnContinue->IsInteractable()) << "the next offer takes an answer again";
  // The opposite order to the first offer: giving up counts once, and the revive after it is
  // refused, leaving the count at 1.
  screen->Continue();
  screen->OnClickRevive();
  EXPECT_EQ(failed, 1);
  EXPECT_EQ(level.ReviveCount(), 1);
}

TEST_F(CanvasReviveTest, TheCountdownWritesTwoDecimalsInRealTimeThenHides) {
  Offer();
  // The run is paused by now, so a countdown on game time would still stand at 0.50. With a frame
  // of 1/60 s, 0.5 less 0.017 leaves 0.483, written as 0.48.
  EXPECT_EQ(screen->txtCountdown->Text(), "0.48") << "two decimals, one frame of real time in";
  Frames(0.6);
  EXPECT_FALSE(screen->txtCountdown->GetNode().ActiveSelf());
  EXPECT_TRUE(screen->GetNode().ActiveSelf()) << "the offer does not expire";
}

// Swaps the base fixture's level for one in its final wave. The base constructor has finished by
// the time these members are made, so its level exists and has to be removed.
struct FinalWaveReviveTest : CanvasReviveTest {
  FinalWaveLevel& finalLevel = scene.AddChild("FinalLevel").AddComponent<FinalWaveLevel>();
  StubMobManager& mobs = scene.AddChild("Mobs").AddComponent<StubMobManager>();
  FinalWaveReviveTest() {
    mobs.SetSpawning(true);
    // The old level must be gone before LevelManager::Ins() can give the new one, hence the frame
    // after Destroy. Offer() still asks the old level, so the test below calls finalLevel instead.
    level.GetNode().Destroy();
    Frame();
    finalLevel.playerWall = &wall;
  }
};

// The final wave's flag is set when the wave begins: a field that is empty for a moment between its profiles
// used to win the level on a revive.
TEST_F(FinalWaveReviveTest, AnEmptyFieldWinsOnlyOnceTheFinalWaveHasSpawnedEverything) {
  ASSERT_EQ(&LevelManager::Ins(), &finalLevel);
  ASSERT_TRUE(finalLevel.TryShowReviveOption());
  manager->GetUI<CanvasRevive>()->OnClickRevive();
  EXPECT_EQ(completed, 0) << "enemies are still to come: the revive is an ordinary one";

  // The field is as empty as in the first half; only the spawner's flag has changed, so the win
  // can be put down to it.
  mobs.SetSpawning(false);
  ASSERT_TRUE(finalLevel.TryShowReviveOption());
  manager->GetUI<CanvasRevive>()->OnClickRevive();
  EXPECT_EQ(completed, 1);
}

}  // namespace
}  // namespace emberwall
