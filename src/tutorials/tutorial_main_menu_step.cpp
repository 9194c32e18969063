/*
 * Gives the lobby tutorial steps their shared moves on one overlay screen. The moves fetch that
 * overlay from the UI manager at the time of the call, turn table ids into positions and sprite
 * names, and pass the resulting values on, so no pointer to the overlay is kept between calls.
 * Delayed work takes another path: Later wraps it in a coroutine bound to the step's owner and
 * cancellation token.
 */
#include "tutorials/tutorial_main_menu_step.h"

#include <utility>

#include "config/tutorial_main_menu_global_data_config.h"
#include "engine/async/waits.h"
#include "foundation/localization.h"
#include "lobby/meta/feature_unlock_manager.h"
#include "presentation/screens/ui_manager.h"
#include "tutorials/canvas_tutorial_main_menu.h"
#include "tutorials/tutorial_main_menu_managers.h"

namespace emberwall::TutorialMainMenu {

TutorialMainMenu1Manager& LobbyTutorialStep::MainMenu1() { return TutorialMainMenu1Manager::Ins(); }
TutorialMainMenu2Manager& LobbyTutorialStep::MainMenu2() { return TutorialMainMenu2Manager::Ins(); }
TutorialMainMenu3Manager& LobbyTutorialStep::MainMenu3() { return TutorialMainMenu3Manager::Ins(); }
TutorialMainMenu4Manager& LobbyTutorialStep::MainMenu4() { return TutorialMainMenu4Manager::Ins(); }
namespace {

constexpr std::string_view kDialogTable = "TutorialMainMenu";

// The parameters are taken by value because the coroutine outlives the call that starts it. The
// delay runs first and the frames are counted after it; with 0 for both, nothing is awaited. Token
// and owner are tested after the waits, since either may have gone meanwhile, and the work is then
// dropped silently.
ember::Task<> AfterWait(ember::Ref<ember::Component> owner, double seconds, int frames,
                        ember::CancellationToken token, std::function<void()> work) {
  if (seconds > 0) co_await ember::Delay(seconds);
  if (frames > 0) co_await ember::Frames(static_cast<std::uint64_t>(frames));
  if (token.IsCancelled() || !owner) co_return;
  work();
}

}  // namespace

CanvasTutorialMainMenu& LobbyTutorialStep::GetCanvasTutorialMainMenu() {
  CanvasTutorialMainMenu* overlay = UI().GetUI<CanvasTutorialMainMenu>();
  // Callers get a reference and chain calls on it without a check, so a missing overlay has to
  // stop here.
  if (!overlay) throw std::logic_error("lobby tutorial: no CanvasTutorialMainMenu template");
  return *overlay;
}

CanvasTutorialMainMenu& LobbyTutorialStep::OpenCanvasTutorialMainMenu() {
  CanvasTutorialMainMenu* overlay = UI().OpenUI<CanvasTutorialMainMenu>();
  if (!overlay) throw std::logic_error("lobby tutorial: no CanvasTutorialMainMenu template");
  return *overlay;
}

void LobbyTutorialStep::CloseCanvasTutorialMainMenu() { UI().CloseUI<CanvasTutorialMainMenu>(); }

std::string LobbyTutorialStep::Dialog(std::string_view field, const std::string& english) {
  return ExtensionLocalization::GetString(kDialogTable, field, english);
}

void LobbyTutorialStep::Tutor(std::string_view field, const std::string& english, int position, int sprite,
                              bool isLeft) {
  const TutorialMainMenuGlobalDataConfig& config = TutorialMainMenuConfig();
  // An index outside the list gives an empty name instead of a read past the end: with three
  // sprites, 0 to 2 pick one, while -1 and 3 do not. The sign is tested before the cast to an
  // unsigned index.
  const std::string witch = sprite >= 0 && sprite < static_cast<int>(config.witchSprites.size())
                                ? config.witchSprites[static_cast<std::size_t>(sprite)]
                                : std::string();
  GetCanvasTutorialMainMenu().ShowTutor(Dialog(field, english), config.GetTutorPositionById(position), witch,
                                        isLeft);
}

void LobbyTutorialStep::Highlight(ember::Vec2 target, ETutorialSession kind) {
  GetCanvasTutorialMainMenu().HighlightObject(target, kind);
}

void LobbyTutorialStep::Hand(ember::Vec2 target, bool placed) {
  // Without `placed` the table is not read at all, so that case works even when the table is not
  // loaded.
  const ember::Vec2 offset = placed ? TutorialMainMenuConfig().GetHandPlacementById(1) : ember::Vec2{0, 0};
  GetCanvasTutorialMainMenu().EnableHandPoint(true, target, offset);
}

void LobbyTutorialStep::EndLesson() {
  // Closing has to come last: this reference is used until then, and HideHand looks the overlay up
  // once more.
  CanvasTutorialMainMenu& overlay = GetCanvasTutorialMainMenu();
  overlay.EnableButtonNext(false);
  HideHand();
  overlay.EnableTutor(false);
  overlay.EnableHighlight(false);
  overlay.ClearNextButtonListener();
  CloseCanvasTutorialMainMenu();
}

void LobbyTutorialStep::HideHand() { GetCanvasTutorialMainMenu().EnableHandPoint(false, {0, 0}, {0, 0}); }

void LobbyTutorialStep::NextWith(std::function<void()> action) {
  CanvasTutorialMainMenu& overlay = GetCanvasTutorialMainMenu();
  // The listener is set before the button is shown, so the button does not appear without its
  // action.
  overlay.AssignNextButtonListener(std::move(action));
  overlay.EnableButtonNext(true);
}

UserTutorialData* LobbyTutorialStep::Progress() { return FeatureUnlockManager::TutorialData(); }

void LobbyTutorialStep::Later(double seconds, int frames, std::function<void()> work) const {
  // Owner and token are taken now, not when the wait ends, so the work stays tied to the step as
  // it was at this call.
  Run(AfterWait(Owner(), seconds, frames, StepToken(), std::move(work)));
}

}  // namespace emberwall::TutorialMainMenu
