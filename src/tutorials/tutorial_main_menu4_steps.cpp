// Lobby tutorial 4: the Wall tab, the info of the tree's first minor node, and learning it. No next button:
// the player taps the real controls and the steps watch the screens.
#include "config/tutorial_main_menu_global_data_config.h"
#include "lobby/fortress/canvas_fortress_wall.h"
#include "lobby/fortress/ui_fortress_wall_info.h"
#include "lobby/home/canvas_home.h"
#include "presentation/screens/ui_manager.h"
#include "tutorials/canvas_tutorial_main_menu.h"
#include "tutorials/tutorial_main_menu_managers.h"
#include "tutorials/tutorial_main_menu_step.h"

namespace emberwall {
namespace TutorialMainMenu {
namespace {

constexpr int kFirstMinorNode = 1;
constexpr int kTreeSettleFrames = 50;  // the tree's scroll and its nodes settle after the tab opens

void CompleteStep() { LobbyTutorialStep::MainMenu4().CompleteCurrentStep(); }

CanvasFortressWall* Wall() { return LobbyTutorialStep::UI().GetUI<CanvasFortressWall>(); }

void SetInfoClickToClose(bool value) {
  if (CanvasFortressWall* wall = Wall(); wall && wall->FortressWallInfo())
    wall->FortressWallInfo()->SetClickToClose(value);
}

class ShowDialog41Tutorial final : public LobbyTutorialStep {
 public:
  ShowDialog41Tutorial() : LobbyTutorialStep("ShowDialog41Tutorial") {}
  void OnStepStart() override {
    OpenCanvasTutorialMainMenu();
    _pointing = false;
    _shown = false;
    Later(0, 1, [this] {
      _pointing = true;
      PointAtTab();
      Tutor("dialogStep41", TutorialMainMenuConfig().dialogStep41, 0, 1, true);
      GetCanvasTutorialMainMenu().EnableButtonNext(false);
    });
  }
  void OnStepContinuous() override {
    if (UI().IsOpened<CanvasFortressWall>()) {
      CompleteStep();
      return;
    }
    // A lesson that starts on a tap of the Lobby tab starts while the bar's tabs still change width: the
    // spotlight follows the Wall tab until it stands, or the tab would stay under the shade.
    if (_pointing) PointAtTab();
  }
  void OnStepComplete() override {
    GetCanvasTutorialMainMenu().EnableHighlight(false);
    HideHand();
  }

 private:
  void PointAtTab() {
    CanvasHome* home = UI().GetUI<CanvasHome>();
    const ember::Vec2 tab = home ? home->TabFortressPos() : ember::Vec2{};
    if (_shown && tab == _tab) return;
    _shown = true;
    _tab = tab;
    Highlight(tab, ETutorialSession::Legion);
    Hand(tab, false);
  }

  bool _pointing = false;
  bool _shown = false;
  ember::Vec2 _tab{};
};

class ViewMinorNodeTutorial final : public LobbyTutorialStep {
 public:
  ViewMinorNodeTutorial() : LobbyTutorialStep("ViewMinorNodeTutorial") {}
  void OnStepStart() override {
    // Until the tree has settled the whole lobby is dimmed and takes no tap, so no other node is opened
    // behind the lesson's back.
    GetCanvasTutorialMainMenu().HighlightObject({0, 0}, ember::Vec2{0, 0});
    Later(0, kTreeSettleFrames, [] {
      CanvasFortressWall* wall = Wall();
      const ember::Vec2 node = wall ? wall->GetMinorNodePositionById(kFirstMinorNode) : ember::Vec2{};
      Highlight(node, ETutorialSession::Legion);
      Hand(node, true);
      SetInfoClickToClose(false);
    });
  }
  void OnStepContinuous() override {
    if (CanvasFortressWall* wall = Wall(); wall && wall->IsNodeInfoOpened()) CompleteStep();
  }
  void OnStepComplete() override { GetCanvasTutorialMainMenu().EnableTutor(false); }
};

class UnlockMinorNodeTutorial final : public LobbyTutorialStep {
 public:
  UnlockMinorNodeTutorial() : LobbyTutorialStep("UnlockMinorNodeTutorial") {}
  void OnStepStart() override {
    CanvasFortressWall* wall = Wall();
    UIFortressWallInfo* info = wall ? wall->FortressWallInfo() : nullptr;
    if (UIFortressWallNodeInfo* panel = info ? info->CurrentNodeInfo() : nullptr) {
      panel_ = panel;
      listener_ = panel->OnNodeUnlock.Add(StepLife(), [] { CompleteStep(); });
    }
    Later(0, 1, [] {
      CanvasFortressWall* shown = Wall();
      const ember::Vec2 learn = shown ? shown->UnlockPos() : ember::Vec2{};
      Highlight(learn, ETutorialSession::IntroduceMythicStone);
      Hand(learn, true);
    });
  }
  void OnStepComplete() override {
    if (UIFortressWallNodeInfo* panel = panel_.Get(); panel && listener_)
      panel->OnNodeUnlock.Remove(listener_);
    listener_ = {};
    SetInfoClickToClose(true);
    CanvasTutorialMainMenu& overlay = GetCanvasTutorialMainMenu();
    overlay.EnableTutor(false);
    HideHand();
    overlay.EnableHighlight(false);
    overlay.CloseDirectly();
  }

 private:
  ember::Ref<UIFortressWallNodeInfo> panel_;
  ember::ListenerId listener_;
};

}  // namespace
}  // namespace TutorialMainMenu

std::vector<TutorialStepPtr> TutorialMainMenu4Manager::MakeSteps() {
  using namespace TutorialMainMenu;
  return {std::make_shared<ShowDialog41Tutorial>(), std::make_shared<ViewMinorNodeTutorial>(),
          std::make_shared<UnlockMinorNodeTutorial>()};
}

}  // namespace emberwall
