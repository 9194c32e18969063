/*
 * Base of all tutorial steps: it binds the three callbacks a manager calls to the virtual
 * operations, ties routines to the run's token and looks up managers and tables. Token, owner and
 * lifetime arrive from outside before each start.
 */
#include "battle/tutorials/tutorial_step.h"

#include <stdexcept>

#include "battle/tutorials/tutorial_game_play1_manager.h"
#include "battle/tutorials/tutorial_game_play2_manager.h"
#include "config/global_data_config_loader.h"
#include "presentation/screens/ui_manager.h"

namespace emberwall {

namespace {

// Turns a missing table into a logic_error naming it, so callers can return a reference.
template <typename Table>
const Table& Required(const Table* table, const char* name) {
  if (!table) throw std::logic_error(std::string("tutorial step: the table ") + name + " is not loaded");
  return *table;
}

}  // namespace

TutorialStep::TutorialStep(std::string_view name) : name_(name) {
  // Virtual dispatch happens when the callback is called, so the derived override runs. Capturing
  // this holds because steps cannot be copied.
  onStepStart = [this] { OnStepStart(); };
  onStepContinuous = [this] { OnStepContinuous(); };
  onStepComplete = [this] { OnStepComplete(); };
}

void TutorialStep::Run(ember::Task<> task) const { task.WithCancellation(token_); }

TutorialGamePlay1Manager& TutorialStep::GamePlay1() { return TutorialGamePlay1Manager::Ins(); }
TutorialGamePlay2Manager& TutorialStep::GamePlay2() { return TutorialGamePlay2Manager::Ins(); }
UIManager& TutorialStep::UI() { return UIManager::Ins(); }

const TutorialGamePlayGlobalDataConfigV2& TutorialStep::TutorialGamePlayConfig() {
  return Required(GlobalDataConfigLoader::Ins().TutorialGamePlayV2Config(), "TutorialGamePlayV2Config");
}

const TutorialMainMenuGlobalDataConfig& TutorialStep::TutorialMainMenuConfig() {
  return Required(GlobalDataConfigLoader::Ins().TutorialMainMenuConfig(), "TutorialMainMenuConfig");
}

}  // namespace emberwall
