// The four lobby tutorials: the recruit and the first Play, the legion's mythic upgrade, the artifact craft
// and the fortress wall's first node. Each manager runs its tutorial's fixed list of steps one at a time,
// gives every step a token that ends with it, and tells its lobby step when the last step is done. Its lobby
// step begins it and waits; leaving the lobby cancels it, and it starts over at its next turn.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/async/cancellation.h"
#include "engine/async/completion_source.h"
#include "engine/async/task.h"
#include "foundation/singleton.h"

namespace emberwall {

class TutorialStep;
class TutorialStepRunner;
using TutorialStepPtr = std::shared_ptr<TutorialStep>;

// The lobby tutorials' common part: the step list under a runner that nests completions (each call
// advances by one step), the run's token, and the source that the lobby step awaits.
class LobbyTutorialRun {
 public:
  LobbyTutorialRun();
  ~LobbyTutorialRun();
  // Starts `steps` from the first; the first step's start runs inside the call.
  void Begin(ember::Ref<ember::Component> owner, ember::CancellationToken token,
             std::vector<TutorialStepPtr> steps);
  // Finishes when the last step is done, fails with a cancellation after Cancel; at once before any Begin.
  ember::Task<> WaitForCompletedAsync() const;
  // Ends the current step and starts the next. Every call advances by one; past the end it does nothing.
  void CompleteCurrentStep();
  // Stops where it stands: the step's token is cancelled, its completion is skipped, the wait fails.
  void Cancel();
  // The current step's per-frame check.
  void Update() const;

  const TutorialStepRunner& Steps() const { return *runner_; }

 private:
  std::unique_ptr<TutorialStepRunner> runner_;
  std::optional<ember::CompletionSource<>> _tcsAllDone;
  ember::CancellationToken _runToken;
};

template <typename T>
class TutorialMainMenuManager : public Singleton<T> {
 public:
  // Starts the tutorial from its first step; the token is the lobby pass's.
  void Begin(ember::CancellationToken token) {
    static_cast<T*>(this)->BeforeBegin();
    run_.Begin(ember::Ref<ember::Component>(this), token, T::MakeSteps());
  }
  ember::Task<> WaitForCompletedAsync() const { return run_.WaitForCompletedAsync(); }
  void CompleteCurrentStep() { run_.CompleteCurrentStep(); }
  void Cancel() { run_.Cancel(); }
  const LobbyTutorialRun& Run() const { return run_; }

 protected:
  void BeforeBegin() {}
  void Update() override {
    if constexpr (T::kChecksEveryFrame) run_.Update();
  }

 private:
  LobbyTutorialRun run_;
};

class TutorialMainMenu1Manager final : public TutorialMainMenuManager<TutorialMainMenu1Manager> {
 public:
  static constexpr bool kChecksEveryFrame = true;
  static std::vector<TutorialStepPtr> MakeSteps();
  // The legion back to its starting heroes and the recruit counters to zero, so the lesson's recruit is real.
  void BeforeBegin();
  DESCRIBE(TutorialMainMenu1Manager, ember::Component)
};
class TutorialMainMenu2Manager final : public TutorialMainMenuManager<TutorialMainMenu2Manager> {
 public:
  static constexpr bool kChecksEveryFrame = false;  // every step ends on a tap
  static std::vector<TutorialStepPtr> MakeSteps();
  DESCRIBE(TutorialMainMenu2Manager, ember::Component)
};
class TutorialMainMenu3Manager final : public TutorialMainMenuManager<TutorialMainMenu3Manager> {
 public:
  static constexpr bool kChecksEveryFrame = true;
  static std::vector<TutorialStepPtr> MakeSteps();
  DESCRIBE(TutorialMainMenu3Manager, ember::Component)
};
class TutorialMainMenu4Manager final : public TutorialMainMenuManager<TutorialMainMenu4Manager> {
 public:
  static constexpr bool kChecksEveryFrame = true;
  static std::vector<TutorialStepPtr> MakeSteps();
  DESCRIBE(TutorialMainMenu4Manager, ember::Component)
};

}  // namespace emberwall
