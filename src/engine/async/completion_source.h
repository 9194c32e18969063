// A CompletionSource<T> is a result that someone else will hand over later: the reward popup's choice, a
// purchase's answer. Tasks `co_await source` (or await `source.Task()`); SetResult, SetException and Cancel
// resume every waiter inside the call, in the order they began to wait. The first completion wins; a later
// one returns false and changes nothing. Waiters get a copy of the value.
#pragma once

#include <exception>
#include <memory>
#include <optional>
#include <vector>

#include "engine/async/task.h"

namespace ember {

namespace detail {

struct SourceWaiter {
  TaskId task;
  std::uint32_t serial;
};

struct SourceStateBase {
  enum class Status : std::uint8_t { Pending, Value, Error, Cancelled };
  Status status = Status::Pending;
  std::exception_ptr error;
  std::vector<SourceWaiter> waiters;

  void WakeAll() {
    std::vector<SourceWaiter> woken = std::move(waiters);
    waiters.clear();
    for (const SourceWaiter& waiter : woken) {
      if (TaskCore* core = TaskCore::Find(waiter.task)) core->Wake(waiter.serial);
    }
  }
};

template <typename T>
struct SourceState : SourceStateBase {
  std::optional<T> value;
};
template <>
struct SourceState<void> : SourceStateBase {};

template <typename T>
class SourceWait : public WaitBase {
 public:
  explicit SourceWait(std::shared_ptr<SourceState<T>> state) : state_(std::move(state)) {}
  bool await_ready() const {
    return state_->status != SourceStateBase::Status::Pending || core_->ShouldCancel();
  }
  void await_suspend(std::coroutine_handle<>) {
    auto& waiters = state_->waiters;
    // Waits that were cancelled leave stale entries; drop them before the list grows.
    if (waiters.size() >= 16 && waiters.size() == waiters.capacity()) {
      std::erase_if(waiters, [](const SourceWaiter& waiter) { return !TaskCore::Find(waiter.task); });
    }
    waiters.push_back({core_->Id(), core_->Suspend()});
  }
  T await_resume() {
    core_->ThrowIfCancelled();
    switch (state_->status) {
      case SourceStateBase::Status::Error: std::rethrow_exception(state_->error);
      case SourceStateBase::Status::Cancelled: throw TaskCancelled();
      default: break;
    }
    if constexpr (!std::is_void_v<T>) return *state_->value;
  }

 private:
  std::shared_ptr<SourceState<T>> state_;
};

}  // namespace detail

template <typename T = void>
class CompletionSource {
 public:
  CompletionSource() : state_(std::make_shared<detail::SourceState<T>>()) {}

  bool IsCompleted() const { return state_->status != Status::Pending; }

  template <typename U = T>
    requires(!std::is_void_v<U>)
  bool SetResult(U value) {
    if (IsCompleted()) return false;
    state_->value.emplace(std::move(value));
    return Complete(Status::Value);
  }
  template <typename U = T>
    requires std::is_void_v<U>
  bool SetResult() {
    if (IsCompleted()) return false;
    return Complete(Status::Value);
  }
  bool SetException(std::exception_ptr error) {
    if (IsCompleted()) return false;
    state_->error = std::move(error);
    return Complete(Status::Error);
  }
  // Its waiters end quietly, as cancelled tasks do.
  bool Cancel() {
    if (IsCompleted()) return false;
    return Complete(Status::Cancelled);
  }

  // A task that ends with the source; it has no owner of its own.
  ember::Task<T> Task() const { return Wait(state_); }
  detail::SourceWait<T> AsWait() const { return detail::SourceWait<T>(state_); }

 private:
  using Status = detail::SourceStateBase::Status;

  bool Complete(Status status) {
    state_->status = status;
    auto keep = state_;  // a waiter may destroy this source
    keep->WakeAll();
    return true;
  }
  static ember::Task<T> Wait(std::shared_ptr<detail::SourceState<T>> state) {
    co_return co_await detail::SourceWait<T>(std::move(state));
  }

  std::shared_ptr<detail::SourceState<T>> state_;
};

}  // namespace ember
