// Lobby tutorial 3: the Artifact tab, one craft from the chest with the table's artifact, the chest opened
// and closed, and the new artifact's info with its upgrade.
#include "config/tutorial_main_menu_global_data_config.h"
#include "engine/async/waits.h"
#include "lobby/gacha/canvas_artifact.h"
#include "lobby/gacha/canvas_artifact_info.h"
#include "lobby/gacha/canvas_talent_gacha.h"
#include "lobby/home/canvas_home.h"
#include "player/user_tutorial_data.h"
#include "presentation/screens/ui_manager.h"
#include "tutorials/canvas_tutorial_main_menu.h"
#include "tutorials/tutorial_main_menu_managers.h"
#include "tutorials/tutorial_main_menu_step.h"

namespace emberwall {
namespace TutorialMainMenu {
namespace {

void CompleteStep() { LobbyTutorialStep::MainMenu3().CompleteCurrentStep(); }

class ShowDialogStep31Tutorial final : public LobbyTutorialStep {
 public:
  ShowDialogStep31Tutorial() : LobbyTutorialStep("ShowDialogStep31Tutorial") {}
  void OnStepStart() override {
    // The overlay opens at once, but the tab's position is read a frame later.
    OpenCanvasTutorialMainMenu();
    Later(0, 1, [] {
      CanvasHome* home = UI().GetUI<CanvasHome>();
      const ember::Vec2 tab = home ? home->TabArtifactPos() : ember::Vec2{};
      Highlight(tab, ETutorialSession::Legion);
      Hand(tab, false);
      Tutor("dialogStep31", TutorialMainMenuConfig().dialogStep31, 0, 4, false);
      NextWith([] {
        if (CanvasHome* shown = UI().GetUI<CanvasHome>()) shown->OpenTabArtifact();
        CompleteStep();
      });
    });
  }
  // Only the tap action is removed; the hand and the spotlight are left on the tab until the next
  // step, a frame after its start, moves them to the craft button.
  void OnStepComplete() override { GetCanvasTutorialMainMenu().ClearNextButtonListener(); }
};

class CraftArtifactTutorial final : public LobbyTutorialStep {
 public:
  CraftArtifactTutorial() : LobbyTutorialStep("CraftArtifactTutorial") {}
  void OnStepStart() override {
    Later(0, 1, [] {
      CanvasArtifact* artifacts = UI().GetUI<CanvasArtifact>();
      // With no artifact screen the position is zero, yet the tap action is still set, so the
      // lesson can go on.
      const ember::Vec2 craft = artifacts ? artifacts->CraftPos() : ember::Vec2{};
      Highlight(craft, ETutorialSession::UpgradeMythic);
      Hand(craft, true);
      // Marked before the chest opens: a craft made is the lesson learned, whatever comes after.
      GetCanvasTutorialMainMenu().AssignNextButtonListener([] {
        if (UserTutorialData* progress = Progress()) progress->isCompletedMainMenuTutorial3.Set(true);
        if (CanvasArtifact* shown = UI().GetUI<CanvasArtifact>()) shown->GachaTutorial();
        CompleteStep();
      });
    });
  }
  void OnStepComplete() override {
    CanvasTutorialMainMenu& overlay = GetCanvasTutorialMainMenu();
    HideHand();
    overlay.EnableTutor(false);
    overlay.EnableHighlight(false);
    // The step that follows waits for the chest's event and takes no tap, so the next button is
    // turned off.
    overlay.EnableButtonNext(false);
  }
};

class WaitForArtifactAnimationTutorial final : public LobbyTutorialStep {
 public:
  WaitForArtifactAnimationTutorial() : LobbyTutorialStep("WaitForArtifactAnimationTutorial") {}
  void OnStepStart() override {
    _isAnimationFinished = false;
    // This start runs inside the craft tap, after GachaTutorial has returned, so only a chest
    // completion raised later sets the flag. The listener is bound to the step's life, as it
    // captures the step.
    CanvasTalentGacha::OnGachaComplete().Add(StepLife(), [this] { _isAnimationFinished = true; });
  }
  void OnStepContinuous() override {
    if (_isAnimationFinished) CompleteStep();
  }

 private:
  bool _isAnimationFinished = false;
};

class ContinueGachaTutorial final : public LobbyTutorialStep {
 public:
  ContinueGachaTutorial() : LobbyTutorialStep("ContinueGachaTutorial") {}
  void OnStepStart() override {
    NextWith([] {
      // The chest is told to go on before the step completes, because completing starts
      // PointAtArtifact, which looks for the artifact screen one frame later.
      if (CanvasTalentGacha* chest = UI().GetUI<CanvasTalentGacha>()) chest->OnClickTapToContinue();
      CompleteStep();
    });
  }
  void OnStepComplete() override {
    CanvasTutorialMainMenu& overlay = GetCanvasTutorialMainMenu();
    overlay.ClearNextButtonListener();
    // The next step is ended by the player opening the artifact's info, not by the overlay's tap.
    overlay.EnableButtonNext(false);
    overlay.EnableTutor(false);
  }
};

// Scrolls the list to the new artifact and points at it; the player opens its info.
ember::Task<> PointAtArtifact(ember::Ref<ember::Component> owner, ember::CancellationToken token) {
  // Across a wait the step may end, and the owner or the screen may go. So the screen is fetched
  // after this first wait, and the token is checked after each of the two.
  co_await ember::NextFrame();
  const int id = LobbyTutorialStep::TutorialMainMenuConfig().artifactId;
  CanvasArtifact* artifacts = UIManager::Ins().GetUI<CanvasArtifact>();
  if (!artifacts || token.IsCancelled() || !owner) co_return;
  // The raw pointer is used only up to the scroll's wait; after it the screen is reached through
  // this reference, which tells whether it still exists.
  ember::Ref<CanvasArtifact> screen(*artifacts);
  const ember::Vec2 position = co_await artifacts->ScrollToArtifactAsync(id, token);
  // If the player opens the info while the list is still scrolling, the step completes, its token
  // is cancelled, and the hand and spotlight are not put back over the new screen.
  if (token.IsCancelled() || !screen) co_return;
  const ember::Vec2 size = screen->GetArtifactHighlightSize(id);
  LobbyTutorialStep::GetCanvasTutorialMainMenu().HighlightObject(position, size);
  LobbyTutorialStep::Hand(position, false);
}

class ScrollToArtifactTutorial final : public LobbyTutorialStep {
 public:
  ScrollToArtifactTutorial() : LobbyTutorialStep("ScrollToArtifactTutorial") {}
  void OnStepStart() override { Run(PointAtArtifact(Owner(), StepToken())); }
  void OnStepContinuous() override {
    if (UI().IsOpened<CanvasArtifactInfo>()) CompleteStep();
  }
  void OnStepComplete() override {
    HideHand();
    GetCanvasTutorialMainMenu().EnableHighlight(false);
  }
};

class ShowDialog32Tutorial final : public LobbyTutorialStep {
 public:
  ShowDialog32Tutorial() : LobbyTutorialStep("ShowDialog32Tutorial") {}
  void OnStepStart() override {
    Later(0, 1, [] {
      Tutor("dialogStep32", TutorialMainMenuConfig().dialogStep32, 1, 4, false);
      CanvasArtifactInfo* info = UI().GetUI<CanvasArtifactInfo>();
      Highlight(info ? info->UpgradePos() : ember::Vec2{}, ETutorialSession::UpgradeMythic);
      // The tap only ends the lesson: the upgrade button is pointed out, not pressed.
      NextWith(CompleteStep);
    });
  }
  void OnStepComplete() override { EndLesson(); }
};

}  // namespace
}  // namespace TutorialMainMenu

// WaitForArtifactAnimationTutorial and ScrollToArtifactTutorial end on a per-frame check, so this
// list needs the manager's kChecksEveryFrame. The wait must directly follow the craft, or the
// chest could complete with no listener in place.
std::vector<TutorialStepPtr> TutorialMainMenu3Manager::MakeSteps() {
  using namespace TutorialMainMenu;
  return {std::make_shared<ShowDialogStep31Tutorial>(),         std::make_shared<CraftArtifactTutorial>(),
          std::make_shared<WaitForArtifactAnimationTutorial>(), std::make_shared<ContinueGachaTutorial>(),
          std::make_shared<ScrollToArtifactTutorial>(),         std::make_shared<ShowDialog32Tutorial>()};
}

}  // namespace emberwall
