// A Task<T> is a coroutine on the frame loop: a hero's attack that winds up, waits half a second and strikes;
// a screen that fades in, waits for a tap and closes. It runs at once up to its first wait and is resumed by
// the frame loop (or by whatever completes what it waits on) after that.
//
// Ownership: a member coroutine of a node or component belongs to that object, and so does a free coroutine
// whose first parameter is a Node&, a Component& or a Ref<...>. When the owner is destroyed (or marked for
// destruction, itself or an ancestor), or a token given with WithCancellation is cancelled, the task's wait
// throws TaskCancelled: its scope guards run, while the owner is usually still whole, and it ends quietly.
// Any other exception that leaves a task is reported once and rethrown into whoever awaits it.
//
// Rules for writing one, since the frame outlives the call that started it: parameters are taken by value,
// and a coroutine is never a capturing lambda (the captures die with the lambda object while the frame waits
// on). A reference parameter other than the owner, and a member coroutine of a class that is not an Object,
// are refused at compile time. A capturing lambda cannot be: while its body compiles its captures are not
// yet known, so that rule is kept by review; pass what it needs as by-value parameters of a free coroutine.
//
// Dropping the Task handle does not stop the task: it runs on and frees itself when done. Engine teardown
// cancels every task still waiting.
#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <memory>
#include <optional>
#include <source_location>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/object.h"

namespace ember {

class Component;
class Scheduler;
class CancellationToken;
struct CancelState;

struct TaskId {
  std::uint32_t index = 0;  // 0 is no task
  std::uint32_t generation = 0;
  explicit operator bool() const { return index != 0; }
  friend bool operator==(const TaskId&, const TaskId&) = default;
};

// Told when a task ends: an awaiter, WhenAll or WhenAny. `slot` is the position the waiter gave.
class TaskWaiter {
 public:
  virtual void OnTaskDone(std::size_t slot) = 0;

 protected:
  ~TaskWaiter() = default;
};

// The part of every task that does not depend on its result type.
class TaskCore {
 public:
  enum class State : std::uint8_t { Running, Waiting, Done };
  enum class Outcome : std::uint8_t { None, Value, Failed, Cancelled };

  explicit TaskCore(ObjectId owner = {});
  TaskCore(const TaskCore&) = delete;
  TaskCore& operator=(const TaskCore&) = delete;
  ~TaskCore();

  static TaskCore* Find(TaskId id);

  TaskId Id() const { return id_; }
  State GetState() const { return state_; }
  Outcome GetOutcome() const { return outcome_; }
  bool Done() const { return state_ == State::Done; }
  ObjectId Owner() const { return owner_; }
  // When the task began, in start order across all tasks: ties between equal due times break on it.
  std::uint64_t Sequence() const { return sequence_; }
  Scheduler* GetScheduler() const { return scheduler_; }
  // The scheduler of the engine the task lives in; throws when it was started with no engine.
  Scheduler& RequireScheduler() const;

  // True when its next wait must throw TaskCancelled: the owner is gone, a token was cancelled, a routine's
  // component was disabled, or the engine is being torn down.
  bool ShouldCancel() const;
  // Called by a wait as it resumes: throws TaskCancelled, or the error a wait handed over (a predicate that
  // threw).
  void ThrowIfCancelled();
  void SetWaitError(std::exception_ptr error) { wait_error_ = std::move(error); }

  // Begins a wait; a wake must present the serial returned, so a stale wake finds nothing.
  std::uint32_t Suspend();
  // Resumes the task if it still waits on the wait with `serial`.
  void Wake(std::uint32_t serial);
  // Marks the task cancelled and, if it waits, wakes it so that its wait throws. A running task only sees it
  // at its next wait.
  void Cancel();
  void AddToken(const CancellationToken& token);
  // Ties the task to one enabled stretch of a component.
  void MakeRoutine(Component& component);

  // One waiter at a time.
  void SetWaiter(TaskWaiter* waiter, std::size_t slot);
  void ClearWaiter(const TaskWaiter* waiter);

  // The task's error, for an awaiter: remembered in `into` so that it is not reported a second time if it
  // leaves that task too.
  [[noreturn]] void RethrowInto(TaskCore& into) const;
  // "task Name of Type on Scene/Path": for reports.
  std::string Where() const;

  // For the promise.
  void Begin(std::coroutine_handle<> handle, const char* function);
  void OnUnhandledException();
  void OnReturn() { outcome_ = Outcome::Value; }
  void Finish() noexcept;  // may free the frame
  void AddRef() { ++refs_; }
  void Release() noexcept;

 private:
  friend class Scheduler;

  std::coroutine_handle<> handle_;
  const char* function_ = "";
  TaskId id_;
  std::uint64_t sequence_ = 0;
  ObjectId owner_;
  mutable std::uint8_t owner_kind_ = 0;  // found on first look
  ObjectId routine_;                     // the component of a routine
  std::uint32_t routine_enables_ = 0;
  std::vector<std::shared_ptr<CancelState>> tokens_;
  Scheduler* scheduler_ = nullptr;
  std::uint32_t scheduler_slot_ = 0;
  std::uint32_t wait_serial_ = 0;
  int refs_ = 2;  // the running frame and the first handle
  State state_ = State::Running;
  Outcome outcome_ = Outcome::None;
  bool cancelled_ = false;
  std::exception_ptr error_;
  std::exception_ptr wait_error_;
  std::exception_ptr rethrown_;  // an awaited task's error that passed through here, reported already
  TaskWaiter* waiter_ = nullptr;
  std::size_t waiter_slot_ = 0;
};

// Base of everything a task may co_await; the promise binds it to the waiting task first.
class WaitBase {
 public:
  void Bind(TaskCore& core) { core_ = &core; }

 protected:
  TaskCore* core_ = nullptr;
};

template <typename T>
class Task;

namespace detail {

template <typename T>
ObjectId OwnerIdOf(const T& first) {
  if constexpr (std::is_base_of_v<Object, T>) {
    return static_cast<const Object&>(first).Id();
  } else if constexpr (requires {
                         first.Id();
                         requires std::is_same_v<decltype(first.Id()), ObjectId>;
                       }) {
    return first.Id();  // a Ref<...>
  } else {
    return {};
  }
}

template <typename T>
concept IsWait = std::is_base_of_v<WaitBase, std::remove_cvref_t<T>>;
template <typename T>
concept HasAsWait = requires(T& t) { t.AsWait(); };

template <typename T>
class TaskPromise;

// What a task's promise does whatever its result type: it starts the task, binds each wait and ends it.
template <typename T>
class TaskPromiseBase : public TaskCore {
 public:
  TaskPromiseBase() = default;
  template <typename First, typename... Rest>
  explicit TaskPromiseBase(First& first, Rest&...) : TaskCore(OwnerIdOf(first)) {}

  Task<T> get_return_object(std::source_location where = std::source_location::current());
  std::suspend_never initial_suspend() noexcept { return {}; }
  auto final_suspend() noexcept {
    struct Final {
      bool await_ready() noexcept { return false; }
      void await_suspend(std::coroutine_handle<>) noexcept { core->Finish(); }
      void await_resume() noexcept {}
      TaskCore* core;
    };
    return Final{this};
  }
  void unhandled_exception() { OnUnhandledException(); }

  template <typename W>
    requires IsWait<W>
  W&& await_transform(W&& wait) {
    wait.Bind(*this);
    return std::forward<W>(wait);
  }
  template <typename A>
    requires(!IsWait<A> && HasAsWait<A>)
  auto await_transform(A&& awaitable) {
    auto wait = awaitable.AsWait();
    wait.Bind(*this);
    return wait;
  }
  template <typename A>
    requires(!IsWait<A> && !HasAsWait<A>)
  void await_transform(A&&) {
    static_assert(sizeof(A) == 0, "a task waits only on the engine's waits, tasks and completion sources");
  }
};

template <typename T>
class TaskPromise : public TaskPromiseBase<T> {
 public:
  using TaskPromiseBase<T>::TaskPromiseBase;

  template <typename U>
  void return_value(U&& result) {
    value_.emplace(std::forward<U>(result));
    this->OnReturn();
  }

  std::optional<T>& Value() { return value_; }

 private:
  std::optional<T> value_;
};

template <>
class TaskPromise<void> : public TaskPromiseBase<void> {
 public:
  using TaskPromiseBase<void>::TaskPromiseBase;

  void return_void() { OnReturn(); }
};

// Whether a coroutine's parameter list is safe to keep in a frame that outlives the call: see the header.
// The first type is the object of a member coroutine, or a free coroutine's owner; an empty class is a
// lambda without captures.
template <typename First, typename... Rest>
constexpr bool SafeParameters() {
  using Bare = std::remove_cvref_t<First>;
  constexpr bool first_ok =
      !std::is_reference_v<First> ||
      (std::is_lvalue_reference_v<First> && (std::is_base_of_v<Object, Bare> || std::is_empty_v<Bare>));
  return first_ok && (!std::is_reference_v<Rest> && ...);
}

template <typename U>
class TaskWait;

}  // namespace detail

template <typename T = void>
class Task {
 public:
  using promise_type = detail::TaskPromise<T>;

  Task() = default;
  Task(Task&& other) noexcept : promise_(std::exchange(other.promise_, nullptr)) {}
  Task& operator=(Task&& other) noexcept {
    if (this != &other) {
      if (promise_) promise_->Release();
      promise_ = std::exchange(other.promise_, nullptr);
    }
    return *this;
  }
  ~Task() {
    if (promise_) promise_->Release();
  }

  bool Valid() const { return promise_ != nullptr; }
  bool Done() const { return promise_ && promise_->Done(); }
  bool Failed() const { return promise_ && promise_->GetOutcome() == TaskCore::Outcome::Failed; }
  bool Cancelled() const { return promise_ && promise_->GetOutcome() == TaskCore::Outcome::Cancelled; }
  // Cancels the task now (its wait throws inside this call); a cancelled task ends quietly.
  void Cancel() {
    if (promise_) promise_->Cancel();
  }
  // Also ends the task when `token` is cancelled, besides its owner's death.
  Task& WithCancellation(const CancellationToken& token) & {
    if (promise_) promise_->AddToken(token);
    return *this;
  }
  Task&& WithCancellation(const CancellationToken& token) && {
    if (promise_) promise_->AddToken(token);
    return std::move(*this);
  }

  // The value of a task that completed; throws std::logic_error while it runs.
  template <typename U = T>
    requires(!std::is_void_v<U>)
  const U& Result() const {
    CheckHasValue();
    return *promise_->Value();
  }

  TaskCore* Core() const { return promise_; }
  detail::TaskWait<T> AsWait() { return detail::TaskWait<T>(*this); }

 private:
  friend class detail::TaskPromiseBase<T>;
  template <typename U>
  friend class detail::TaskWait;
  explicit Task(promise_type* promise) : promise_(promise) {}

  void CheckHasValue() const {
    if (!promise_ || promise_->GetOutcome() != TaskCore::Outcome::Value) {
      throw std::logic_error("asked for the result of a task that has none");
    }
  }

  promise_type* promise_ = nullptr;
};

namespace detail {

template <typename T>
Task<T> TaskPromiseBase<T>::get_return_object(std::source_location where) {
  auto& promise = static_cast<TaskPromise<T>&>(*this);
  Begin(std::coroutine_handle<TaskPromise<T>>::from_promise(promise), where.function_name());
  return Task<T>(&promise);
}

// `co_await task`: resumes when the task ends, inside its last step; gives its value or rethrows its error.
template <typename U>
class TaskWait : public WaitBase, private TaskWaiter {
 public:
  explicit TaskWait(Task<U>& task) : task_(&task) {}
  TaskWait(TaskWait&& other) noexcept : WaitBase(other), task_(other.task_) {}
  ~TaskWait() { Unregister(); }

  bool await_ready() { return !task_->Valid() || task_->Done() || core_->ShouldCancel(); }
  void await_suspend(std::coroutine_handle<>) {
    serial_ = core_->Suspend();
    task_->promise_->SetWaiter(this, 0);
    registered_ = true;
  }
  U await_resume() {
    Unregister();
    core_->ThrowIfCancelled();
    if (!task_->Valid()) throw std::logic_error("awaited an empty task");
    auto* promise = task_->promise_;
    switch (promise->GetOutcome()) {
      case TaskCore::Outcome::Failed: promise->RethrowInto(*core_);
      case TaskCore::Outcome::Cancelled: throw TaskCancelled();
      default: break;
    }
    if constexpr (!std::is_void_v<U>) return std::move(*promise->Value());
  }

 private:
  void OnTaskDone(std::size_t) override {
    registered_ = false;
    core_->Wake(serial_);
  }
  void Unregister() {
    if (registered_ && task_->promise_) task_->promise_->ClearWaiter(this);
    registered_ = false;
  }

  Task<U>* task_;
  std::uint32_t serial_ = 0;
  bool registered_ = false;
};

}  // namespace detail
}  // namespace ember

template <typename T, typename... Args>
struct std::coroutine_traits<ember::Task<T>, Args...> {
  static_assert(sizeof...(Args) == 0 || ember::detail::SafeParameters<Args...>(),
                "a task takes its parameters by value (only its owner by reference) and is not a member of a "
                "plain class: its frame outlives the call");
  using promise_type = ember::detail::TaskPromise<T>;
};
