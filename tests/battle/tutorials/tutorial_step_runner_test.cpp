/*
 * Runs TutorialStepRunner over scripted steps that write their start, poll and complete calls to a
 * shared journal, so that the order of calls can be compared as a whole. The two nesting modes
 * differ in what a completion made from inside a step's own start does: Refuse drops it, Nest
 * carries it out. The last test covers lifetime: routines and listeners bound to a step end with
 * it.
 */
#include "battle/tutorials/tutorial_step_runner.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/async/waits.h"
#include "engine/core/component.h"
#include "engine/core/engine.h"

namespace emberwall {
namespace {

using Journal = std::vector<std::string>;

// Does nothing itself; Begin and the routines need a live component to refer to.
class Owner : public ember::Component {};

// A step that writes what happens to it, and runs what a test hands it at its start.
class Scripted : public TutorialStep {
 public:
  Scripted(const char* name, Journal* journal) : TutorialStep(name), name_(name), journal_(journal) {}
  // Must be set before the step starts, as it is read only there; when empty, the start is just
  // logged.
  std::function<void(Scripted&)> atStart;
  void OnStepStart() override {
    // Logged before the hook runs, so a completion made from the hook appears after this step's
    // start in the journal.
    journal_->push_back("start " + name_);
    if (atStart) atStart(*this);
  }
  void OnStepContinuous() override { journal_->push_back("poll " + name_); }
  void OnStepComplete() override { journal_->push_back("complete " + name_); }
  using TutorialStep::Run;

 private:
  std::string name_;
  // Not owned: the journal has to outlive the steps that write to it.
  Journal* journal_;
};

// Completes through the runner after `seconds`, unless the step has stopped being current.
ember::Task<> CompleteLater(ember::Ref<ember::Component> owner, TutorialStepRunner* runner,
                            TutorialStep* step, double seconds) {
  // The wait may end after the step has been replaced. The runner and the step are plain pointers,
  // so both must still exist if the routine resumes.
  co_await ember::Delay(seconds);
  // Names the step it means, so a late call cannot complete whichever step has become current.
  runner->TryCompleteStep(step);
}

struct Fixture {
  ember::Engine engine;
  ember::Node& scene = engine.CreateScene("Scene");
  Owner& owner = scene.AddChild("Tutorial").AddComponent<Owner>();
  Journal journal;
  // The same objects the runner gets, kept under their own type so tests can set hooks and read
  // tokens.
  std::vector<std::shared_ptr<Scripted>> made;

  TutorialStepRunner::Steps Steps(std::initializer_list<const char*> names) {
    TutorialStepRunner::Steps steps;
    // Indexes into made refer to the newest list only; earlier steps live on just as long as
    // someone else holds them.
    made.clear();
    for (const char* name : names) {
      made.push_back(std::make_shared<Scripted>(name, &journal));
      steps.push_back(made.back());
    }
    return steps;
  }
  void Frames(int count) {
    // Sixty frames make one second of engine time.
    for (int i = 0; i < count; ++i) engine.Frame(1.0 / 60);
  }
};

TEST(TutorialStepRunner, RefusingRunnerIgnoresACompletionFromTheNextStepsStartAndStopsAtTheEnd) {
  Fixture f;
  TutorialStepRunner runner(TutorialStepRunner::Nesting::Refuse);
  TutorialStepRunner::Steps steps = f.Steps({"A", "B", "C"});
  // B's start runs while A's completion is still on the stack, so this call is nested inside it.
  f.made[1]->atStart = [&runner](Scripted&) { runner.CompleteCurrentStep(); };
  runner.Begin(ember::Ref<ember::Component>(&f.owner), std::move(steps));
  runner.Update();
  runner.CompleteCurrentStep();
  EXPECT_EQ(runner.StepIndex(), 1) << "B's own completion from its start was refused";
  EXPECT_TRUE(runner.TryCompleteStep(f.made[1].get()));
  // The same pointer succeeds once: the first call moved the runner on to C.
  EXPECT_FALSE(runner.TryCompleteStep(f.made[1].get())) << "B is no longer current";
  EXPECT_FALSE(runner.CompleteCurrentStepIf("A"));
  EXPECT_TRUE(runner.CompleteCurrentStepIf("C"));
  EXPECT_TRUE(runner.IsFinished());
  EXPECT_EQ(runner.CurrentStep(), nullptr);
  // Neither this call nor the named one below may add to the journal once the list is finished.
  runner.CompleteCurrentStep();
  EXPECT_FALSE(runner.CompleteCurrentStepIf("C"));
  EXPECT_EQ(f.journal,
            (Journal{"start A", "poll A", "complete A", "start B", "complete B", "start C", "complete C"}));
}

TEST(TutorialStepRunner, NestingRunnerAdvancesOnEveryCallEvenFromAStart) {
  Fixture f;
  TutorialStepRunner runner(TutorialStepRunner::Nesting::Nest);
  TutorialStepRunner::Steps steps = f.Steps({"A", "B", "C"});
  f.made[1]->atStart = [&runner](Scripted&) { runner.CompleteCurrentStep(); };
  runner.Begin(ember::Ref<ember::Component>(&f.owner), std::move(steps));
  runner.CompleteCurrentStep();
  // A single call passes two steps: completing A starts B, whose start completes B and starts C.
  EXPECT_EQ(runner.StepIndex(), 2);
  runner.CompleteCurrentStep();
  runner.CompleteCurrentStep();  // past the end: only the index moves
  EXPECT_EQ(runner.CurrentStep(), nullptr);
  // Same order as a runner without nesting would give, since each start is logged before its hook
  // completes the step.
  EXPECT_EQ(f.journal, (Journal{"start A", "complete A", "start B", "complete B", "start C", "complete C"}));
}

TEST(TutorialStepRunner, StepWithoutCallbacksIsPolledAndCompleted) {
  Fixture f;
  TutorialStepRunner runner(TutorialStepRunner::Nesting::Refuse);
  TutorialStepRunner::Steps steps = f.Steps({"A", "B"});
  // The runner reaches a step through these callbacks; with all three empty, A must pass without a
  // call or a journal entry, and B still starts.
  f.made[0]->onStepStart = nullptr;
  f.made[0]->onStepContinuous = nullptr;
  f.made[0]->onStepComplete = nullptr;
  runner.Begin(ember::Ref<ember::Component>(&f.owner), std::move(steps));
  runner.Update();
  runner.CompleteCurrentStep();
  EXPECT_EQ(f.journal, (Journal{"start B"}));
}

TEST(TutorialStepRunner, RoutineAndListenersOfACompletedStepEndWithItAndLeaveTheNextStepAlone) {
  Fixture f;
  TutorialStepRunner runner(TutorialStepRunner::Nesting::Refuse);
  ember::Event<> tapped;
  int taps = 0;
  TutorialStepRunner::Steps steps = f.Steps({"A", "B"});
  f.made[0]->atStart = [&](Scripted& step) {
    // Due after half a second, but A is completed before a single frame has run.
    step.Run(CompleteLater(step.Owner(), &runner, &step, 0.5));
    tapped.Add(step.StepLife(), [&taps] { ++taps; });
  };
  runner.Begin(ember::Ref<ember::Component>(&f.owner), std::move(steps));
  // Taken while A is current, to see later that this very run was cancelled.
  const ember::CancellationToken first = f.made[0]->StepToken();
  f.made[0]->SetToken({});       // a step's own token write leaves the runner's source alone
  runner.CompleteCurrentStep();  // A ends by another path before its routine is due
  EXPECT_TRUE(first.IsCancelled());
  tapped.Invoke();
  EXPECT_EQ(taps, 0) << "A's listener dropped with its run";
  // One second, twice the routine's delay, so it would have come due by now.
  f.Frames(60);
  EXPECT_EQ(runner.CurrentStep(), f.made[1].get()) << "A's late routine did not complete B";
  EXPECT_FALSE(f.made[1]->StepToken().IsCancelled());
  // Begin on a runner that is still at B replaces the list and counts from 0 again.
  runner.Begin(ember::Ref<ember::Component>(&f.owner), f.Steps({"C"}));
  EXPECT_EQ(runner.StepIndex(), 0);
}

}  // namespace
}  // namespace emberwall
