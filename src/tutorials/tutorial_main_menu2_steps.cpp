// Lobby tutorial 2: the legion opens, the mythic tab, the table's mythic hero and its first upgrade. Every
// step ends on the next button, whose tap does what the hand points at.
#include "config/tutorial_main_menu_global_data_config.h"
#include "engine/ui/rect.h"
#include "lobby/home/canvas_home.h"
#include "lobby/legion/canvas_hero_info.h"
#include "lobby/legion/canvas_legion.h"
#include "lobby/legion/ui_legion_hero_selector.h"
#include "player/user_tutorial_data.h"
#include "presentation/screens/ui_manager.h"
#include "tutorials/canvas_tutorial_main_menu.h"
#include "tutorials/tutorial_main_menu_managers.h"
#include "tutorials/tutorial_main_menu_step.h"

namespace emberwall {
namespace TutorialMainMenu {
namespace {

constexpr double kSettle = 0.2;  // the screen a tap opened settles before the next step points into it

// Looks the manager up on each call and needs no captured state, so it can be handed over directly
// as a tap action.
void CompleteStep() { LobbyTutorialStep::MainMenu2().CompleteCurrentStep(); }

// The hand, the spotlight and the next button's action leave; the tutor too unless it stays for the next
// step.
void ClearPointing(bool hideTutor) {
  // The next button itself is not switched off here, only its action goes, so the next step can
  // assign a new one.
  CanvasTutorialMainMenu& overlay = LobbyTutorialStep::GetCanvasTutorialMainMenu();
  LobbyTutorialStep::HideHand();
  if (hideTutor) overlay.EnableTutor(false);
  overlay.EnableHighlight(false);
  overlay.ClearNextButtonListener();
}

class IntroduceFeatureLegionTutorial final : public LobbyTutorialStep {
 public:
  IntroduceFeatureLegionTutorial() : LobbyTutorialStep("IntroduceFeatureLegionTutorial") {}
  void OnStepStart() override {
    Later(kSettle, 0, [] {
      CanvasTutorialMainMenu& overlay = OpenCanvasTutorialMainMenu();
      CanvasHome* home = UI().GetUI<CanvasHome>();
      // A missing screen gives a zero position instead of an early return: the tap action below
      // must still be assigned, because this manager has no per-frame check and the tap is what
      // ends the step.
      const ember::Vec2 tab = home ? home->TabLegionPos() : ember::Vec2{};
      Highlight(tab, ETutorialSession::Legion);
      Tutor("dialogStep52", TutorialMainMenuConfig().dialogStep52, 0, 4, false);
      overlay.AssignNextButtonListener([] {
        // The screen is looked up again at the tap, which may come long after the pointing. The
        // tab opens before the step completes, since completing starts the next step inside the
        // call.
        if (CanvasHome* shown = UI().GetUI<CanvasHome>()) shown->OpenTabLegion();
        CompleteStep();
      });
      Hand(tab, false);
      overlay.EnableButtonNext(true);
    });
  }
  // The tutor stays on, as the next step speaks right away with a new line.
  void OnStepComplete() override { ClearPointing(false); }
};

class ShowDialogStep61Tutorial final : public LobbyTutorialStep {
 public:
  ShowDialogStep61Tutorial() : LobbyTutorialStep("ShowDialogStep61Tutorial") {}
  void OnStepStart() override {
    Tutor("dialogStep61", TutorialMainMenuConfig().dialogStep61, 3, 4, false);
    NextWith(CompleteStep);
  }
  void OnStepComplete() override { GetCanvasTutorialMainMenu().ClearNextButtonListener(); }
};

class SelectTabMythicTutorial final : public LobbyTutorialStep {
 public:
  SelectTabMythicTutorial() : LobbyTutorialStep("SelectTabMythicTutorial") {}
  void OnStepStart() override {
    Later(kSettle, 0, [] {
      CanvasTutorialMainMenu& overlay = GetCanvasTutorialMainMenu();
      overlay.EnableButtonNext(true);
      CanvasLegion* legion = UI().GetUI<CanvasLegion>();
      const ember::Vec2 tab = legion ? legion->TabMythicPosition() : ember::Vec2{};
      Highlight(tab, ETutorialSession::TabMythic);
      Hand(tab, false);
      overlay.AssignNextButtonListener([] {
        // With the screen gone the tab is not switched, but the lesson still moves on.
        if (CanvasLegion* shown = UI().GetUI<CanvasLegion>()) shown->ShowTabMythicTutorial();
        CompleteStep();
      });
    });
  }
  void OnStepComplete() override { ClearPointing(true); }
};

class HighlightMythicTutorial final : public LobbyTutorialStep {
 public:
  HighlightMythicTutorial() : LobbyTutorialStep("HighlightMythicTutorial") {}
  void OnStepStart() override {
    // Captures the step, because the hero cell found here is needed again by the tap action.
    Later(kSettle, 0, [this] {
      CanvasLegion* legion = UI().GetUI<CanvasLegion>();
      // The hero comes from the table's heroId. If the legion screen or that hero's cell is
      // missing, the reference is empty, the spotlight falls back to the zero position and the tap
      // only completes the step.
      heroSelector = legion ? legion->GetHeroSelector(TutorialMainMenuConfig().heroId) : nullptr;
      CanvasTutorialMainMenu& overlay = GetCanvasTutorialMainMenu();
      overlay.EnableButtonNext(true);
      Tutor("dialogStep62", TutorialMainMenuConfig().dialogStep62, 2, 4, false);
      const ember::Vec2 cell = heroSelector ? ember::ui::CentreOf(heroSelector->GetNode()) : ember::Vec2{};
      Highlight(cell, ETutorialSession::SelectMythic);
      Hand(cell, true);
      overlay.AssignNextButtonListener([this] {
        if (UILegionHeroSelector* selector = heroSelector.Get()) selector->OnClickSelect();
        CompleteStep();
      });
    });
  }
  void OnStepComplete() override { ClearPointing(true); }

 private:
  // Resolved with Get at the tap, since the cell may have gone between the pointing and the tap.
  ember::Ref<UILegionHeroSelector> heroSelector;
};

class UpgradeMythicLegionTutorial final : public LobbyTutorialStep {
 public:
  UpgradeMythicLegionTutorial() : LobbyTutorialStep("UpgradeMythicLegionTutorial") {}
  void OnStepStart() override {
    Later(kSettle, 0, [] {
      CanvasHeroInfo* info = UI().GetUI<CanvasHeroInfo>();
      const ember::Vec2 button = info ? info->BtnUpgradePosition() : ember::Vec2{};
      Highlight(button, ETutorialSession::UpgradeMythic);
      Hand(button, true);
      // Done before the upgrade, which may fail for want of resources: the lesson is over either way.
      GetCanvasTutorialMainMenu().AssignNextButtonListener([] {
        if (UserTutorialData* progress = Progress()) progress->isCompletedMainMenuTutorial2.Set(true);
        if (CanvasHeroInfo* shown = UI().GetUI<CanvasHeroInfo>()) shown->OnClickUpgrade();
        // Completing the last step runs OnStepComplete and then finishes the run, which wakes the
        // waiting lobby step inside this call, so it stays the last thing the tap does.
        CompleteStep();
      });
    });
  }
  void OnStepComplete() override { EndLesson(); }
};

}  // namespace
}  // namespace TutorialMainMenu

// The order follows the screens: the legion tab, its mythic tab, the hero's cell, then the hero
// info with the upgrade button. A pointing step moved ahead of the tap that opens its screen would
// find no screen and point at the zero position.
std::vector<TutorialStepPtr> TutorialMainMenu2Manager::MakeSteps() {
  using namespace TutorialMainMenu;
  return {std::make_shared<IntroduceFeatureLegionTutorial>(), std::make_shared<ShowDialogStep61Tutorial>(),
          std::make_shared<SelectTabMythicTutorial>(), std::make_shared<HighlightMythicTutorial>(),
          std::make_shared<UpgradeMythicLegionTutorial>()};
}

}  // namespace emberwall
