// Waiting on several tasks at once: `co_await WhenAll(a, b)` resumes when every task has ended, `co_await
// WhenAny(a, b)` when the first one does, and gives its index. Tasks passed as lvalues stay with the caller
// (read their Result() afterwards); temporaries are kept until the wait ends. WhenAny leaves the others
// running. Both rethrow an error: WhenAll the first failed task's in argument order, once all have ended,
// WhenAny the first finisher's; a task that was cancelled cancels the waiter the same way.
#pragma once

#include <cstddef>
#include <tuple>
#include <utility>

#include "engine/async/task.h"

namespace ember {

namespace detail {

template <bool kAny, typename... Tasks>
class WhenWait : public WaitBase, private TaskWaiter {
 public:
  explicit WhenWait(Tasks&&... tasks) : tasks_(std::forward<Tasks>(tasks)...) {}
  WhenWait(WhenWait&& other) noexcept : WaitBase(other), tasks_(std::move(other.tasks_)) {}
  ~WhenWait() { Unregister(); }

  bool await_ready() {
    if (core_->ShouldCancel()) return true;
    if constexpr (kAny) {
      return FirstDone() < sizeof...(Tasks);
    } else {
      return Remaining() == 0;
    }
  }
  void await_suspend(std::coroutine_handle<>) {
    serial_ = core_->Suspend();
    ForEach([this](TaskCore* task, std::size_t index) {
      if (task && !task->Done()) task->SetWaiter(this, index);
    });
    registered_ = true;
    remaining_ = Remaining();
  }
  auto await_resume() {
    Unregister();
    core_->ThrowIfCancelled();
    if constexpr (kAny) {
      std::size_t index = winner_ < sizeof...(Tasks) ? winner_ : FirstDone();
      RethrowFrom(index);
      return index;
    } else {
      for (std::size_t i = 0; i < sizeof...(Tasks); ++i) RethrowFrom(i);
    }
  }

 private:
  template <typename F>
  void ForEach(F&& visit) {
    std::apply(
        [&](auto&... task) {
          std::size_t index = 0;
          (visit(task.Core(), index++), ...);
        },
        tasks_);
  }
  TaskCore* CoreAt(std::size_t wanted) {
    TaskCore* found = nullptr;
    ForEach([&](TaskCore* task, std::size_t index) {
      if (index == wanted) found = task;
    });
    return found;
  }
  std::size_t Remaining() {
    std::size_t remaining = 0;
    ForEach([&](TaskCore* task, std::size_t) { remaining += task && !task->Done(); });
    return remaining;
  }
  std::size_t FirstDone() {
    std::size_t first = sizeof...(Tasks);
    ForEach([&](TaskCore* task, std::size_t index) {
      if ((!task || task->Done()) && first == sizeof...(Tasks)) first = index;
    });
    return first;
  }
  void RethrowFrom(std::size_t index) {
    TaskCore* task = CoreAt(index);
    if (!task) throw std::logic_error("waited on an empty task");
    if (task->GetOutcome() == TaskCore::Outcome::Failed) task->RethrowInto(*core_);
    if (task->GetOutcome() == TaskCore::Outcome::Cancelled) throw TaskCancelled();
  }
  void OnTaskDone(std::size_t slot) override {
    if constexpr (kAny) {
      if (winner_ == sizeof...(Tasks)) winner_ = slot;
      core_->Wake(serial_);
    } else {
      if (--remaining_ == 0) core_->Wake(serial_);
    }
  }
  void Unregister() {
    if (!registered_) return;
    registered_ = false;
    ForEach([this](TaskCore* task, std::size_t) {
      if (task) task->ClearWaiter(this);
    });
  }

  std::tuple<Tasks...> tasks_;
  std::uint32_t serial_ = 0;
  std::size_t remaining_ = 0;
  std::size_t winner_ = sizeof...(Tasks);
  bool registered_ = false;
};

}  // namespace detail

template <typename... Tasks>
auto WhenAll(Tasks&&... tasks) {
  return detail::WhenWait<false, Tasks...>(std::forward<Tasks>(tasks)...);
}
template <typename... Tasks>
auto WhenAny(Tasks&&... tasks) {
  static_assert(sizeof...(Tasks) > 0, "WhenAny needs a task");
  return detail::WhenWait<true, Tasks...>(std::forward<Tasks>(tasks)...);
}

}  // namespace ember
