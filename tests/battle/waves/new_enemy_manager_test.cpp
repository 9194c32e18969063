/*
 * Checks the queue that introduces enemy kinds the player has not met, from the first notice to
 * the pop-up and the saved record. A notified kind waits out a pause, shows in CanvasNewEnemy for
 * a short stay, and is marked as shown when that ends; then the next one begins its own pause. The
 * fixture supplies the tables, an in-memory save and the screens, and time passes through Frames.
 * CanvasBlockRaycast plays the competing screen that an introduction must give way to.
 */
#include "battle/waves/new_enemy_manager.h"

#include <gtest/gtest.h>

#include "../../config/table_fixture.h"
#include "../../presentation/screens/screen_fixture.h"
#include "battle/waves/canvas_new_enemy.h"
#include "config/global_data_config_loader.h"
#include "engine/ui/canvas.h"
#include "player/new_enemy_data.h"
#include "player/user_data.h"
#include "player/user_data_manager.h"
#include "presentation/screens/canvas_block_raycast.h"
#include "support/shipped_managers.h"

namespace emberwall::testing {
namespace {

class NewEnemyManagerTest : public ScreenFixture {
 protected:
  NewEnemyManagerTest() {
    loader_ = &::emberwall::testing::Service<GlobalDataConfigLoader>(scene, "Tables");
    loader_->SetFolder(FixtureTables("waves"));
    loader_->Init();
    users_ = &scene.AddChild("Users").AddComponent<UserDataManager>();
    auto data = std::make_shared<UserData>();
    data->Initialize();
    users_->SetFileWriterForTesting([](const std::string&, std::string_view) {});  // the save stays in memory
    users_->SetData(data);
    popup_ = &AddTemplate<CanvasNewEnemy>(false);
    popup_->imgAvatar = popup_->GetNode().AddChild("imgAvatar").AddComponent<ember::ui::Image>();
    popup_->txtDescription = popup_->GetNode().AddChild("txtDescription").AddComponent<ember::ui::Label>();
    popup_->GetNode().AddComponent<ember::ui::CanvasGroup>();
    // Stands in for a screen that asks the player for something (a card offer, the lucky gate).
    AddTemplate<CanvasBlockRaycast>(false).GetNode().AddComponent<ember::ui::Canvas>().order = 320;
    // The templates and their views are in place before the screen manager starts, and the queue
    // is added last, when the save and the screens are there for it.
    StartManager();
    queue_ = &scene.AddChild("NewEnemies").AddComponent<NewEnemyManager>();
  }
  NewEnemyData& Data() { return *users_->GetUserData()->NewEnemyData; }
  bool PopupOpen() { return manager->IsOpened<CanvasNewEnemy>(); }
  std::string Shown() { return manager->GetUI<CanvasNewEnemy>()->Id(); }

  GlobalDataConfigLoader* loader_ = nullptr;
  UserDataManager* users_ = nullptr;
  CanvasNewEnemy* popup_ = nullptr;
  NewEnemyManager* queue_ = nullptr;
};

TEST_F(NewEnemyManagerTest, NewKindsShowOneAtATimeAfterTheirPauseAndAreRemembered) {
  queue_->NotifyEnemyTypeAdded("grunt");
  queue_->NotifyEnemyTypeAdded("grunt");  // a second profile of the same kind
  queue_->NotifyEnemyTypeAdded("chief");
  EXPECT_FALSE(Data().HasShown("grunt"));
  EXPECT_EQ(Data().entries.size(), 2u) << "a first sighting is written down unshown";
  // The pause is 5 seconds and the stay 3: grunt opens between 4.9 and 5.1 and is gone by 8.1.
  // Chief then waits a pause of its own, is up by 13.1 and is done by 16.2.
  Frames(4.9);
  EXPECT_FALSE(PopupOpen());
  Frames(0.2);
  ASSERT_TRUE(PopupOpen());
  EXPECT_EQ(Shown(), "grunt");
  Frames(3);
  EXPECT_TRUE(Data().HasShown("grunt"));
  EXPECT_FALSE(PopupOpen());
  Frames(5);
  ASSERT_TRUE(PopupOpen());
  EXPECT_EQ(Shown(), "chief");
  Frames(3.1);
  EXPECT_TRUE(Data().HasShown("chief"));
  EXPECT_FALSE(queue_->IsShowing());
}

// One screen at a time: an introduction waits for a screen that asks the player for something to close, and
// keeps out of sight while such a screen opens over it.
TEST_F(NewEnemyManagerTest, AnIntroductionGivesWayToTheScreensThatAskThePlayer) {
  queue_->NotifyEnemyTypeAdded("grunt");
  manager->OpenUI<CanvasBlockRaycast>();
  // Runs past the 5 second pause with the offer open. Once it closes, the introduction follows
  // within 0.1 seconds, so the pause is not started again.
  Frames(6);
  EXPECT_FALSE(PopupOpen()) << "held back while the offer is up";
  manager->GetUI<CanvasBlockRaycast>()->CloseDirectly();
  Frames(0.1);
  ASSERT_TRUE(PopupOpen());
  const ember::ui::CanvasGroup& look =
      *manager->GetUI<CanvasNewEnemy>()->GetComponent<ember::ui::CanvasGroup>();
  EXPECT_EQ(look.alpha, 1);
  manager->OpenUI<CanvasBlockRaycast>();
  Frame();
  // The pop-up is hidden through its alpha and not closed, so the same object can come back when
  // the offer goes.
  EXPECT_EQ(look.alpha, 0) << "out of sight under the offer";
  manager->GetUI<CanvasBlockRaycast>()->CloseDirectly();
  Frame();
  EXPECT_EQ(look.alpha, 1);
}

TEST_F(NewEnemyManagerTest, IntroducedKindsAndKindsWithoutACodexRowAreNotShown) {
  // A kind already marked is turned away at the notice, so the queue does not even start.
  Data().MarkShown("grunt");
  queue_->NotifyEnemyTypeAdded("grunt");
  EXPECT_FALSE(queue_->IsShowing());
  queue_->NotifyEnemyTypeAdded("stranger");  // no codex row
  // The missing row comes to light when the pop-up tries to show, after the full pause. The kind
  // stays unmarked although its turn is over.
  Frames(5.1);
  EXPECT_FALSE(PopupOpen()) << "a pop-up that cannot show closes at once";
  EXPECT_FALSE(Data().HasShown("stranger")) << "offered again by a later wave";
  EXPECT_FALSE(queue_->IsShowing());
}

TEST_F(NewEnemyManagerTest, AShortStayStillLastsAHundredthAndTheQueueDiesWithTheScene) {
  queue_->timeAliveAfterSpawn = 0;
  queue_->NotifyEnemyTypeAdded("grunt");
  queue_->NotifyEnemyTypeAdded("chief");
  // Steps of 2 milliseconds are fine enough to measure a stay of 10 milliseconds, which a coarser
  // frame could jump over.
  const double step = 0.002;
  double t = 0;
  // The limits of 6 and 7 seconds end the loops if the pop-up fails to open or close. If it does
  // not open, the measured stay is zero and the lower bound fails.
  for (; !PopupOpen() && t < 6; t += step) Frame(step);
  double opened = t;
  for (; PopupOpen() && t < 7; t += step) Frame(step);
  EXPECT_GE(t - opened, 0.01 - 1e-6);
  EXPECT_LT(t - opened, 0.02);
  EXPECT_TRUE(Data().HasShown("grunt"));
  // Chief is still waiting at this point. Ten seconds would cover its pause and its stay, so an
  // unmarked chief shows that the queue stopped with its node.
  queue_->GetNode().Destroy();
  Frames(10);
  EXPECT_FALSE(Data().HasShown("chief")) << "pending introductions are dropped with the run";
}

TEST_F(NewEnemyManagerTest, ThePopupRefusesAnEmptyIdAndMissingViews) {
  // Taken from the screen manager without the queue, so the pop-up's own checks are tested
  // directly.
  CanvasNewEnemy* popup = manager->GetUI<CanvasNewEnemy>();
  EXPECT_FALSE(popup->ShowEnemyInfo(""));
  EXPECT_TRUE(popup->ShowEnemyInfo("chief"));
  EXPECT_EQ(popup->Id(), "chief");
  // With a view gone, even a kind that has a codex row must be refused instead of half shown.
  popup->txtDescription = nullptr;
  EXPECT_FALSE(popup->ShowEnemyInfo("grunt"));
  popup->StopFeedback();  // no show effect: nothing happens
}

}  // namespace
}  // namespace emberwall::testing
