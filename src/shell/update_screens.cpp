/*
 * Opens the store from the update screen's button, and cycles the dots of the updating screen for
 * as long as that screen stays enabled.
 */
#include "shell/update_screens.h"

#include "engine/async/routine.h"
#include "engine/async/waits.h"
#include "shell/play_app_update_manager.h"

namespace emberwall {

void CanvasUpdate::Awake() {
  if (btnGoStore) btnGoStore->onClick.Add(*this, &CanvasUpdate::OpenStore);
}

// Mirrors Awake, so the button keeps no listener to a destroyed screen.
void CanvasUpdate::OnDestroy() {
  if (btnGoStore) btnGoStore->onClick.Remove(*this, &CanvasUpdate::OpenStore);
}

void CanvasUpdate::OpenStore() { PlayAppUpdateManager::OpenStore(); }

void CanvasUpdating::DescribeMore(ember::TypeInfo& info) {
  info.fields.push_back(
      ember::detail::MakeField<&CanvasUpdating::txtUpdating>("txtUpdating", /*optional=*/true));
}

// A routine: disabling the screen ends it, and enabling starts a new one from the first text.
void CanvasUpdating::OnEnable() {
  if (txtUpdating) ember::StartRoutine(*this, Cycle());
}

ember::Task<void> CanvasUpdating::Cycle() {
  static constexpr const char* kTexts[] = {"Updating.", "Updating..", "Updating..."};
  // The index runs 0, 1, 2 and then (2 + 1) % 3 = 0, back to one dot.
  for (int index = 0;; index = (index + 1) % 3) {
    // Tested again on every round, since the label may have gone during the wait.
    if (txtUpdating) txtUpdating->SetText(kTexts[index]);
    co_await ember::Delay(kStepSeconds);
  }
}

}  // namespace emberwall
