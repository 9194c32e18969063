/*
 * Runs a tutorial's steps one at a time, from start through per-frame checks to completion. Begin,
 * NextStep and SkipTo all end the running step's token and lifetime before StartCurrentStep makes
 * new ones. The nesting mode decides whether a completion may be asked for inside another.
 */
#include "battle/tutorials/tutorial_step_runner.h"

#include <string>
#include <utility>

#include "foundation/error_reporting.h"

namespace emberwall {

namespace {

void Call(const std::function<void()>& callback) {
  if (callback) callback();
}

}  // namespace

void TutorialStepRunner::Begin(ember::Ref<ember::Component> owner, Steps steps) {
  CancelAndDisposeStepToken();
  owner_ = owner;
  // Replacing the list can destroy the old steps, so their routines and listeners are ended first.
  steps_ = std::move(steps);
  current_ = nullptr;
  index_ = 0;
  finished_ = false;
  completing_ = false;
  StartCurrentStep();
}

void TutorialStepRunner::StartCurrentStep() {
  if (index_ < 0 || index_ >= StepCount()) {
    current_ = nullptr;
    finished_ = true;
    return;
  }
  source_ = std::make_unique<ember::CancellationSource>();
  life_ = std::make_shared<int>(0);
  current_ = steps_[static_cast<std::size_t>(index_)].get();
  current_->SetToken(source_->Token());
  current_->SetRun(owner_, life_);
  // A breadcrumb for crash reports, and the mark a player's log shows of how far a tutorial has come.
  ErrorReportingService::Log("[Tutorial] step " + std::to_string(index_ + 1) + " " +
                             std::string(current_->Name()));
  // Comes last because the callback may complete the step, after which current_ can be another
  // step or null.
  Call(current_->onStepStart);
}

void TutorialStepRunner::Update() const {
  if (current_) Call(current_->onStepContinuous);
}

void TutorialStepRunner::NextStep() {
  if (finished_ && nesting_ == Nesting::Refuse) return;
  CancelAndDisposeStepToken();
  ++index_;
  StartCurrentStep();
}

void TutorialStepRunner::CompleteCurrentStep() {
  if (nesting_ == Nesting::Nest) {
    if (current_) Call(current_->onStepComplete);
    NextStep();
    return;
  }
  // completing_ stays set through NextStep, so the next step's OnStepStart is covered too.
  // Completing step 0 starts step 1; if that start asks for completion, the call returns here and
  // index_ stays 1.
  if (finished_ || completing_) return;
  completing_ = true;
  struct Release {
    bool& flag;
    ~Release() { flag = false; }
  } release{completing_};
  if (current_) Call(current_->onStepComplete);
  NextStep();
}

bool TutorialStepRunner::TryCompleteStep(const TutorialStep* step) {
  if (!IsCurrentStep(step)) return false;
  CompleteCurrentStep();
  return true;
}

bool TutorialStepRunner::CompleteCurrentStepIf(std::string_view name) {
  if (!IsCurrentStepNamed(name)) return false;
  CompleteCurrentStep();
  return true;
}

bool TutorialStepRunner::SkipTo(std::string_view name) {
  // The search begins after the current step: from index 1, a name found at 0 and 3 leads to 3.
  for (int index = index_ + 1; index < StepCount(); ++index) {
    if (steps_[static_cast<std::size_t>(index)]->Name() != name) continue;
    CancelAndDisposeStepToken();
    index_ = index;
    StartCurrentStep();
    return true;
  }
  return false;
}

void TutorialStepRunner::Cancel() {
  CancelAndDisposeStepToken();
  current_ = nullptr;
}

void TutorialStepRunner::CancelAndDisposeStepToken() {
  // The listeners of the step's run drop before its routines are woken to end.
  life_.reset();
  // source_ is emptied before Cancel, so a call back into this method finds nothing left to
  // cancel.
  if (std::unique_ptr<ember::CancellationSource> source = std::move(source_)) {
    if (!source->IsCancelled()) source->Cancel();
  }
}

}  // namespace emberwall
