// What every tutorial manager does with its steps: it takes a fresh list at Begin, starts the first, gives
// each run of a step a new token and lifetime, calls the current step's continuous check once a frame and
// advances strictly by one on each completion.
//
// Two ways of meeting a completion asked for while another is under way (from a completing step's
// OnStepComplete, from the next step's OnStepStart or from game code they call): the first gameplay
// tutorial refuses it, so a step never completes itself from its start; the other tutorials nest it, so
// every call advances by one step.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "battle/tutorials/tutorial_step.h"
#include "engine/async/cancellation.h"
#include "engine/core/object.h"

namespace emberwall {

class TutorialStepRunner {
 public:
  enum class Nesting { Refuse, Nest };
  using Steps = std::vector<std::shared_ptr<TutorialStep>>;
  // One fresh step of each type, in order.
  template <typename... Step>
  static Steps Make() {
    return {std::make_shared<Step>()...};
  }

  explicit TutorialStepRunner(Nesting nesting) : nesting_(nesting) {}
  TutorialStepRunner(const TutorialStepRunner&) = delete;
  TutorialStepRunner& operator=(const TutorialStepRunner&) = delete;
  ~TutorialStepRunner() { CancelAndDisposeStepToken(); }

  // Stops the running step (its token is cancelled; its OnStepComplete is not called), takes the new steps
  // and starts the first. `owner` owns the steps' routines and ends with them.
  void Begin(ember::Ref<ember::Component> owner, Steps steps);
  // The current step's continuous check.
  void Update() const;
  // Completes the current step and starts the next. After the last step: nothing, and IsFinished().
  void CompleteCurrentStep();
  // Completes only while `step` is current; answers whether it was current (true even when a completion
  // under way refused it).
  bool TryCompleteStep(const TutorialStep* step);
  // Completes when the current step is of the named class; answers whether it was.
  bool CompleteCurrentStepIf(std::string_view name);
  // Leaves the current step (its token cancelled, OnStepComplete not called) for the first later step of
  // the named class and starts it; answers whether there was one (else nothing changes).
  bool SkipTo(std::string_view name);
  // Stops where it stands: no current step, its token cancelled, OnStepComplete not called.
  void Cancel();
  // Cancels and drops the current step's token source and listener lifetime.
  void CancelAndDisposeStepToken();

  bool IsCurrentStep(const TutorialStep* step) const { return step && step == CurrentStep(); }
  TutorialStep* CurrentStep() const { return current_; }
  bool IsCurrentStepNamed(std::string_view name) const { return current_ && current_->Name() == name; }
  int StepIndex() const { return index_; }
  int StepCount() const { return static_cast<int>(steps_.size()); }
  // The list has run out (or was empty).
  bool IsFinished() const { return finished_; }
  bool IsCompleting() const { return completing_; }

 private:
  void StartCurrentStep();
  void NextStep();

  Nesting nesting_;
  Steps steps_;
  TutorialStep* current_ = nullptr;
  int index_ = 0;
  bool finished_ = false;
  bool completing_ = false;
  ember::Ref<ember::Component> owner_;
  std::unique_ptr<ember::CancellationSource> source_;
  std::shared_ptr<void> life_;
};

}  // namespace emberwall
