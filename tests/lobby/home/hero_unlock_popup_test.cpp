/*
 * Checks that heroes announced through a game event get their pop-ups one at a time. The first
 * signal opens the pop-up at once, later ones wait in the manager's queue, and a close lets the
 * next one open a frame later. Init starts the listening and CleanUp drops what waits.
 */
#include <gtest/gtest.h>

#include "../meta/lobby_fixture.h"
#include "foundation/game_events.h"
#include "lobby/home/hero_unlock_popup_manager.h"
#include "lobby/legion/canvas_unlock_hero.h"

namespace emberwall {
namespace {

struct HeroUnlockPopupTest : testing::LobbyFixture {
  HeroUnlockPopupTest() {
    AddTemplate<CanvasUnlockHero>(false);
    StartManager();
    HeroUnlockPopupManager::Ins().Init();
  }
  // Needs a pop-up that has been opened. Closed is raised by hand after the direct close, so that
  // the queue hears of it and can move on.
  void ClosePopup() {
    CanvasUnlockHero* popup = manager->GetUI<CanvasUnlockHero>();
    popup->CloseDirectly();
    popup->Closed.Invoke();
  }
};

TEST_F(HeroUnlockPopupTest, HeroesAnnouncedTogetherShowOneAfterAnotherAndARepeatWhileWaitingIsDropped) {
  GameEvents::OnShowHeroNew().Fire(ShowHeroNewSignal("pyro_slime"));
  GameEvents::OnShowHeroNew().Fire(ShowHeroNewSignal("cryo_slime"));
  GameEvents::OnShowHeroNew().Fire(ShowHeroNewSignal("pyro_slime"));
  ASSERT_TRUE(Opened<CanvasUnlockHero>());
  ClosePopup();
  EXPECT_FALSE(Opened<CanvasUnlockHero>()) << "the next one waits a frame after the close";
  Frames(2 / 60.0);
  ASSERT_TRUE(Opened<CanvasUnlockHero>()) << "cryo_slime";
  EXPECT_FALSE(HeroUnlockPopupManager::Ins().IsQueued("pyro_slime"));
  ClosePopup();
  Frames(2 / 60.0);
  EXPECT_FALSE(Opened<CanvasUnlockHero>()) << "the repeat of pyro_slime was never queued";
  GameEvents::OnShowHeroNew().Fire(ShowHeroNewSignal("pyro_slime"));
  EXPECT_TRUE(Opened<CanvasUnlockHero>()) << "announced again after its pop-up closed, it shows again";
}

TEST_F(HeroUnlockPopupTest, CleanUpEndsTheQueueAndANewInitStartsAFreshOne) {
  GameEvents::OnShowHeroNew().Fire(ShowHeroNewSignal("pyro_slime"));
  GameEvents::OnShowHeroNew().Fire(ShowHeroNewSignal("cryo_slime"));
  HeroUnlockPopupManager::Ins().CleanUp();
  EXPECT_FALSE(HeroUnlockPopupManager::Ins().IsQueued("cryo_slime"));
  // The pop-up that was showing outlives CleanUp, and closing it afterwards must not bring up
  // cryo_slime.
  ClosePopup();
  Frames(2 / 60.0);
  EXPECT_FALSE(Opened<CanvasUnlockHero>());
  HeroUnlockPopupManager::Ins().Init();
  GameEvents::OnShowHeroNew().Fire(ShowHeroNewSignal("cryo_slime"));
  EXPECT_TRUE(Opened<CanvasUnlockHero>());
}

}  // namespace
}  // namespace emberwall
