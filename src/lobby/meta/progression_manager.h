// The lobby's meta steps, run one after another: the level-up, newly opened features, the walk to a new
// chapter, offers, the four lobby tutorials and the way back to the mode screen the player came from. A
// pass evaluates every step's condition first, then runs the chosen ones by descending priority (equal
// priorities keep their registration order), awaiting each. Passes never overlap: a request during one is
// dropped, and the next request re-evaluates everything.
#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/async/cancellation.h"
#include "engine/async/task.h"
#include "foundation/singleton.h"
#include "lobby/meta/meta_step.h"

namespace emberwall {

class ProgressionManager : public Singleton<ProgressionManager> {
 public:
  // Starts the first pass of a lobby visit and allows the pending navigation again.
  void Init() override;
  void RequestRun();
  // The home screen's Lobby tab: a pass that may not navigate away.
  void RunFromHomeTab();
  // Experience gained while a lobby screen is open: a pass without the lessons, which wait for the next one.
  void RunAfterXp();

  bool RunNavigate() const { return runNavigate; }
  void SetRunNavigate(bool value) { runNavigate = value; }
  bool IsRunning() const { return _isRunning; }

  // The step set of one pass, registered in its fixed order; the lessons only when asked.
  void RegisterSteps(bool lessons = true);
  void Register(MetaStepPtr step);
  // The pass; its steps come from RegisterSteps or Register.
  ember::Task<> RunAsync();

  DESCRIBE(ProgressionManager, ember::Component)

 protected:
  void OnDestroy() override;

 private:
  std::vector<MetaStepPtr> _steps;
  std::set<std::string> _enqueued;
  ember::CancellationSource _destroySource;
  ember::CancellationToken _destroyToken = _destroySource.Token();  // cancelled when the manager dies
  bool runNavigate = true;
  bool _isRunning = false;
};

}  // namespace emberwall
