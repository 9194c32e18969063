// The four lobby tutorials: the first chapter and the recruit, the legion, the artifacts and the fortress
// wall. Each is begun by its lobby step, which waits for its end.
#pragma once

#include "engine/async/cancellation.h"
#include "engine/async/task.h"
#include "foundation/singleton.h"

namespace emberwall {

// TODO(tutorials): the lobby tutorials' scripted steps; until they are built a tutorial is never begun and
// waiting for one ends at once.
template <typename T>
class TutorialMainMenuManager : public Singleton<T> {
 public:
  // Starts the tutorial from its first step; the token is the lobby pass's.
  void Begin(ember::CancellationToken token) { static_cast<void>(token); }
  // Completes when the last step is done; at once for a tutorial never begun.
  ember::Task<> WaitForCompletedAsync() { co_return; }
  // Stops the current step: the wait fails with a cancellation.
  void Cancel() {}
  // The step the player is on is done (the first tutorial's play button).
  void CompleteCurrentStep() {}
};

class TutorialMainMenu1Manager final : public TutorialMainMenuManager<TutorialMainMenu1Manager> {
  DESCRIBE(TutorialMainMenu1Manager, ember::Component)
};
class TutorialMainMenu2Manager final : public TutorialMainMenuManager<TutorialMainMenu2Manager> {
  DESCRIBE(TutorialMainMenu2Manager, ember::Component)
};
class TutorialMainMenu3Manager final : public TutorialMainMenuManager<TutorialMainMenu3Manager> {
  DESCRIBE(TutorialMainMenu3Manager, ember::Component)
};
class TutorialMainMenu4Manager final : public TutorialMainMenuManager<TutorialMainMenu4Manager> {
  DESCRIBE(TutorialMainMenu4Manager, ember::Component)
};

}  // namespace emberwall
