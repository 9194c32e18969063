/*
 * Connects a step's callback fields to its virtual methods and gives steps one place to reach the
 * managers and the tutorial tables. The accessors ask the singletons at each call and store
 * nothing. A table that is not loaded ends in an exception instead of a null pointer.
 */
#include "tutorials/tutorial_step.h"

#include <stdexcept>

#include "config/global_data_config_loader.h"
#include "presentation/screens/ui_manager.h"
#include "tutorials/tutorial_game_play1_manager.h"
#include "tutorials/tutorial_game_play2_manager.h"
#include "tutorials/tutorial_main_menu_managers.h"

namespace emberwall {

namespace {

// Turns a loader's pointer into a reference, so callers need no null check; the name serves only
// the error text.
template <typename Table>
const Table& Required(const Table* table, const char* name) {
  if (!table) throw std::logic_error(std::string("tutorial step: the table ") + name + " is not loaded");
  return *table;
}

}  // namespace

TutorialStep::TutorialStep(std::string_view name) : name_(name) {
  // The virtual call is made when the callback runs, not here, so a derived step's override is
  // reached although that part is not built yet. The lambdas hold `this`, so the step must stay at
  // its address while they can be called.
  onStepStart = [this] { OnStepStart(); };
  onStepContinuous = [this] { OnStepContinuous(); };
  onStepComplete = [this] { OnStepComplete(); };
}

// Cancelling the step's token thus reaches each task started through here.
void TutorialStep::Run(ember::Task<> task) const { task.WithCancellation(token_); }

TutorialGamePlay1Manager& TutorialStep::GamePlay1() { return TutorialGamePlay1Manager::Ins(); }
TutorialGamePlay2Manager& TutorialStep::GamePlay2() { return TutorialGamePlay2Manager::Ins(); }
TutorialMainMenu1Manager& TutorialStep::MainMenu1() { return TutorialMainMenu1Manager::Ins(); }
TutorialMainMenu2Manager& TutorialStep::MainMenu2() { return TutorialMainMenu2Manager::Ins(); }
TutorialMainMenu3Manager& TutorialStep::MainMenu3() { return TutorialMainMenu3Manager::Ins(); }
TutorialMainMenu4Manager& TutorialStep::MainMenu4() { return TutorialMainMenu4Manager::Ins(); }
UIManager& TutorialStep::UI() { return UIManager::Ins(); }

const TutorialGamePlayGlobalDataConfigV2& TutorialStep::TutorialGamePlayConfig() {
  return Required(GlobalDataConfigLoader::Ins().TutorialGamePlayV2Config(), "TutorialGamePlayV2Config");
}

const TutorialMainMenuGlobalDataConfig& TutorialStep::TutorialMainMenuConfig() {
  return Required(GlobalDataConfigLoader::Ins().TutorialMainMenuConfig(), "TutorialMainMenuConfig");
}

}  // namespace emberwall
