#include "engine/async/waits.h"

#include "engine/async/scheduler.h"

namespace ember {

void TimeWait::await_suspend(std::coroutine_handle<>) {
  Scheduler& scheduler = core_->RequireScheduler();
  scheduler.AddDelay(*core_, core_->Suspend(), seconds_, realtime_);
}

void FrameWait::await_suspend(std::coroutine_handle<>) {
  Scheduler& scheduler = core_->RequireScheduler();
  scheduler.AddFrames(*core_, core_->Suspend(), frames_);
}

bool PredicateWait::await_ready() {
  if (core_->ShouldCancel()) return true;
  // Already there: no frame is lost. A predicate that throws here throws into the task directly.
  return test_() == until_;
}

void PredicateWait::await_suspend(std::coroutine_handle<>) {
  Scheduler& scheduler = core_->RequireScheduler();
  scheduler.AddPredicate(*core_, core_->Suspend(), &test_, until_);
}

void EndOfFrameWait::await_suspend(std::coroutine_handle<>) {
  Scheduler& scheduler = core_->RequireScheduler();
  scheduler.AddEndOfFrame(*core_, core_->Suspend());
}

}  // namespace ember
