#include "tutorials/tutorial_main_menu_managers.h"

#include <utility>

#include "battle/tutorials/tutorial_step.h"
#include "battle/tutorials/tutorial_step_runner.h"

namespace emberwall {

LobbyTutorialRun::LobbyTutorialRun()
    : runner_(std::make_unique<TutorialStepRunner>(TutorialStepRunner::Nesting::Nest)) {}
LobbyTutorialRun::~LobbyTutorialRun() = default;

void LobbyTutorialRun::Begin(ember::Ref<ember::Component> owner, ember::CancellationToken token,
                             std::vector<TutorialStepPtr> steps) {
  runner_->CancelAndDisposeStepToken();
  _tcsAllDone.emplace();  // an earlier run's source is dropped unfinished
  _runToken = std::move(token);
  runner_->Begin(owner, std::move(steps));
  if (runner_->IsFinished()) _tcsAllDone->SetResult();
}

void LobbyTutorialRun::CompleteCurrentStep() {
  const bool running = runner_->CurrentStep() != nullptr;
  runner_->CompleteCurrentStep();
  // The last step's completion resumes the waiting lobby step inside this call.
  if (running && runner_->IsFinished() && _tcsAllDone) _tcsAllDone->SetResult();
}

void LobbyTutorialRun::Cancel() {
  runner_->Cancel();
  if (_tcsAllDone) _tcsAllDone->Cancel();
}

void LobbyTutorialRun::Update() const {
  // A run whose lobby pass has ended stops checking; the pass cancels it as its wait unwinds.
  if (!_runToken.IsCancelled()) runner_->Update();
}

ember::Task<> LobbyTutorialRun::WaitForCompletedAsync() const {
  if (!_tcsAllDone) {
    ember::CompletionSource<> done;
    done.SetResult();
    return done.Task();
  }
  return _tcsAllDone->Task();
}

}  // namespace emberwall
