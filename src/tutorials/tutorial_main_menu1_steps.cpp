// Lobby tutorial 1: three words of welcome, the first x10 recruit, and Play, which starts the second gameplay
// tutorial.
#include "config/global_data_config_loader.h"
#include "config/hero_basic_stat_global_data_config.h"
#include "config/recruit_reward_config.h"
#include "config/tutorial_game_play_global_data_config_v2.h"
#include "config/tutorial_main_menu_global_data_config.h"
#include "config/user_global_data_config.h"
#include "foundation/time_manager_utc.h"
#include "lobby/gacha/canvas_recruit_new.h"
#include "lobby/home/canvas_main_menu.h"
#include "player/user_data.h"
#include "player/user_data_manager.h"
#include "player/user_legion_data.h"
#include "player/user_recruit_data.h"
#include "player/user_resource.h"
#include "presentation/screens/ui_manager.h"
#include "tutorials/canvas_tutorial_main_menu.h"
#include "tutorials/tutorial_main_menu_managers.h"
#include "tutorials/tutorial_main_menu_step.h"

namespace emberwall {
namespace TutorialMainMenu {
namespace {

// Steps 1 to 3: the tutor says a line; a tap goes on.
class ShowDialogTutorial : public LobbyTutorialStep {
 protected:
  ShowDialogTutorial(std::string_view name, std::string_view field, int sprite, bool hideHighlight)
      : LobbyTutorialStep(name), field_(field), sprite_(sprite), hide_highlight_(hideHighlight) {}
  void OnStepStart() override {
    const TutorialMainMenuGlobalDataConfig& config = TutorialMainMenuConfig();
    // The line is chosen by the step's field name: "dialogStep12" fails the first comparison and
    // matches the second, and a name that is neither of the two gives dialogStep13.
    const std::string& text = field_ == "dialogStep11"   ? config.dialogStep11
                              : field_ == "dialogStep12" ? config.dialogStep12
                                                         : config.dialogStep13;
    Tutor(field_, text, 3, sprite_, false);
    NextWith([] { MainMenu1().CompleteCurrentStep(); });
    if (hide_highlight_) GetCanvasTutorialMainMenu().EnableHighlight(false);
  }
  // The action goes with the step, so a later tap cannot complete a step that did not ask for the
  // next button.
  void OnStepComplete() override { GetCanvasTutorialMainMenu().ClearNextButtonListener(); }

 private:
  // A view, not a copy: the name must outlive the step, which the string literals passed by the
  // subclasses do.
  std::string_view field_;
  int sprite_;
  bool hide_highlight_;
};

class ShowDialog11Tutorial final : public ShowDialogTutorial {
 public:
  ShowDialog11Tutorial() : ShowDialogTutorial("ShowDialog11Tutorial", "dialogStep11", 6, true) {}
  void OnStepStart() override {
    // The first lobby pass runs before the home screen opens: the overlay shows itself, above it.
    OpenCanvasTutorialMainMenu();
    ShowDialogTutorial::OnStepStart();
  }
};
class ShowDialog12Tutorial final : public ShowDialogTutorial {
 public:
  ShowDialog12Tutorial() : ShowDialogTutorial("ShowDialog12Tutorial", "dialogStep12", 4, false) {}
};
class ShowDialog13Tutorial final : public ShowDialogTutorial {
 public:
  ShowDialog13Tutorial() : ShowDialogTutorial("ShowDialog13Tutorial", "dialogStep13", 4, false) {}
};

// Points at the recruit button and ends once the recruit screen is open. Nothing is cleared on
// completion: the next step moves the spotlight itself and takes the tutor away when it ends.
class ShowDialogUnlockRecruitTutorial final : public LobbyTutorialStep {
 public:
  ShowDialogUnlockRecruitTutorial() : LobbyTutorialStep("ShowDialogUnlockRecruitTutorial") {}
  void OnStepStart() override {
    CanvasTutorialMainMenu& overlay = GetCanvasTutorialMainMenu();
    if (CanvasMainMenu* menu = UI().GetUI<CanvasMainMenu>())
      Highlight(menu->RecruitPosition(), ETutorialSession::Recruit);
    Tutor("dialogStep14", TutorialMainMenuConfig().dialogStep14, 0, 4, true);
    overlay.EnableTutor(true);
    // The step ends on the opened screen, not on a tap of the overlay, so the next button is
    // turned off.
    overlay.EnableButtonNext(false);
  }
  void OnStepContinuous() override {
    if (UI().IsOpened<CanvasRecruitNew>()) MainMenu1().CompleteCurrentStep();
  }
};

class FirstRecruitTutorial final : public LobbyTutorialStep {
 public:
  FirstRecruitTutorial() : LobbyTutorialStep("FirstRecruitTutorial") {}
  void OnStepStart() override {
    // One frame passes after the recruit screen opened, and the button's position is read only
    // then. If the screen is gone by that time nothing is pointed at, but the per-frame check
    // still goes on.
    Later(0, 1, [] {
      CanvasRecruitNew* recruit = UI().GetUI<CanvasRecruitNew>();
      if (!recruit) return;
      Highlight(recruit->RecruitX10Position(), ETutorialSession::Recruit);
      Hand(recruit->RecruitX10Position(), true);
    });
  }
  void OnStepContinuous() override {
    UserDataManager* save = UserDataManager::Find();
    UserData* data = save ? save->GetUserData() : nullptr;
    // Relies on BeforeBegin having reset the recruit counters: a counter left at 1 would complete
    // this step on its first check, with no recruit made. Missing save data just keeps the step
    // waiting.
    if (data && data->UserRecruitData && data->UserRecruitData->recruitCounter > 0)
      MainMenu1().CompleteCurrentStep();
  }
  void OnStepComplete() override {
    CanvasTutorialMainMenu& overlay = GetCanvasTutorialMainMenu();
    overlay.EnableHighlight(false);
    overlay.EnableTutor(false);
    HideHand();
  }
};

class WaitForRecruitAnimationTutorial final : public LobbyTutorialStep {
 public:
  WaitForRecruitAnimationTutorial() : LobbyTutorialStep("WaitForRecruitAnimationTutorial") {}
  void OnStepStart() override {
    // Cleared before the listener is added, so only an animation that finishes during this run of
    // the step counts.
    _isAnimationFinished = false;
    // The listener lives for this run of the step only.
    CanvasRecruitNew::OnRecruitAnimationFinished().Add(StepLife(), [this] { _isAnimationFinished = true; });
  }
  void OnStepContinuous() override {
    // The listener only raises the flag; the step ends on the next per-frame check, outside the
    // event's own call. This needs kChecksEveryFrame to be true in the manager.
    if (_isAnimationFinished) MainMenu1().CompleteCurrentStep();
  }
  void OnStepComplete() override { GetCanvasTutorialMainMenu().EnableHighlight(false); }

 private:
  bool _isAnimationFinished = false;
};

class ContinueRecruitTutorial final : public LobbyTutorialStep {
 public:
  ContinueRecruitTutorial() : LobbyTutorialStep("ContinueRecruitTutorial") {}
  void OnStepStart() override {
    NextWith([] {
      // Reset comes before the completion, because completing starts CloseRecruitTutorial inside
      // the call and that step reads the close button's position from this screen at once.
      if (CanvasRecruitNew* recruit = UI().GetUI<CanvasRecruitNew>()) recruit->Reset();
      MainMenu1().CompleteCurrentStep();
    });
  }
  void OnStepComplete() override {
    CanvasTutorialMainMenu& overlay = GetCanvasTutorialMainMenu();
    overlay.ClearNextButtonListener();
    overlay.EnableButtonNext(false);
    overlay.EnableTutor(false);
    overlay.EnableHighlight(false);
  }
};

class CloseRecruitTutorial final : public LobbyTutorialStep {
 public:
  CloseRecruitTutorial() : LobbyTutorialStep("CloseRecruitTutorial") {}
  void OnStepStart() override {
    CanvasRecruitNew* recruit = UI().GetUI<CanvasRecruitNew>();
    if (!recruit) return;
    Highlight(recruit->ClosePosition(), ETutorialSession::Recruit);
    Hand(recruit->ClosePosition(), false);
  }
  void OnStepContinuous() override {
    if (!UI().IsOpened<CanvasRecruitNew>()) MainMenu1().CompleteCurrentStep();
  }
  void OnStepComplete() override {
    CanvasTutorialMainMenu& overlay = GetCanvasTutorialMainMenu();
    HideHand();
    overlay.EnableHighlight(false);
    overlay.EnableTutor(false);
  }
};

// Ends from the main menu's play action, which starts the second gameplay tutorial.
class PlayCampaignTutorial final : public LobbyTutorialStep {
 public:
  PlayCampaignTutorial() : LobbyTutorialStep("PlayCampaignTutorial") {}
  // This step sets no tap action and has no per-frame check, so it stays current until the play
  // action completes it.
  void OnStepStart() override {
    Tutor("dialogStep15", TutorialMainMenuConfig().dialogStep15, 0, 0, false);
    GetCanvasTutorialMainMenu().EnableTutor(true);
    if (CanvasMainMenu* menu = UI().GetUI<CanvasMainMenu>()) {
      Highlight(menu->PlayPosition(), ETutorialSession::Play);
      Hand(menu->PlayPosition(), true);
    }
  }
  void OnStepComplete() override { EndLesson(); }
};

}  // namespace
}  // namespace TutorialMainMenu

// The order follows the screens: FirstRecruitTutorial, for instance, starts on the recruit screen
// whose opening ended ShowDialogUnlockRecruitTutorial. Every Begin builds new step objects, so no
// step's state carries over from an earlier run.
std::vector<TutorialStepPtr> TutorialMainMenu1Manager::MakeSteps() {
  using namespace TutorialMainMenu;
  return {std::make_shared<ShowDialog11Tutorial>(),    std::make_shared<ShowDialog12Tutorial>(),
          std::make_shared<ShowDialog13Tutorial>(),    std::make_shared<ShowDialogUnlockRecruitTutorial>(),
          std::make_shared<FirstRecruitTutorial>(),    std::make_shared<WaitForRecruitAnimationTutorial>(),
          std::make_shared<ContinueRecruitTutorial>(), std::make_shared<CloseRecruitTutorial>(),
          std::make_shared<PlayCampaignTutorial>()};
}

// Runs from Begin before the steps are made. Each part is guarded by its own tables, so a missing
// config skips only the parts that need it, while missing save data skips them all and the steps
// still start.
void TutorialMainMenu1Manager::BeforeBegin() {
  UserDataManager* save = UserDataManager::Find();
  UserData* data = save ? save->GetUserData() : nullptr;
  if (!data) return;
  data->EnsureRuntimeData();
  GlobalDataConfigLoader* tables = GlobalDataConfigLoader::Find();
  const UserGlobalDataConfig* user = tables ? tables->UserConfig() : nullptr;
  const HeroBasicStatGlobalDataConfig* heroes = tables ? tables->HeroStatConfig() : nullptr;
  if (data->LegionData && user && heroes)
    data->LegionData->Initialize(user->heroesUnlockedIds, user->favoriteMythicHeroId, *heroes);
  const RecruitRewardConfig* recruit = tables ? tables->RecruitRewardConfig() : nullptr;
  // This is what lets FirstRecruitTutorial wait for a counter above zero: the recruit of an
  // earlier, unfinished run must not count for this one.
  if (data->UserRecruitData && recruit)
    data->UserRecruitData->TutResetData(recruit->recruitAdsInitial, recruit->recruitFreeInitial,
                                        TimeManagerUTC::ToDayIndexUtc());
  // A lesson started over after its recruit was paid (the game left between the two) has had that recruit's
  // heroes taken back: the first tutorial's scrolls come back with them, or the lesson would point at a
  // recruit that cannot be paid.
  const TutorialGamePlayGlobalDataConfigV2* first = tables ? tables->TutorialGamePlayV2Config() : nullptr;
  // Scrolls are added only when the price cannot be paid, so starting over with enough of them in
  // hand does not pile up more. A config with no price set adds nothing.
  if (recruit && first && recruit->resourceConsume &&
      !UserResource::IsEnoughResource(recruit->resourceConsume))
    UserResource::AddGameResource(EResourceType::Scroll, first->GetTut1RewardToReset(EResourceType::Scroll));
}

}  // namespace emberwall
