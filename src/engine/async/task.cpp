#include "engine/async/task.h"

#include <string>

#include "engine/async/cancellation.h"
#include "engine/async/scheduler.h"
#include "engine/core/component.h"
#include "engine/core/error.h"
#include "engine/core/node.h"
#include "engine/core/slot_table.h"

namespace ember {

namespace {
// The wait queues can hold ids of tasks that may have ended: a stale id finds nothing.
struct Table {
  SlotTable<TaskCore, TaskId> slots;
  std::uint64_t started = 0;
};

Table& Tasks() {
  static Table table;
  return table;
}

// Dead, or marked to go at the end of the frame (itself, its node or an ancestor): a task of it takes no
// further wait. `kind` caches what the owner is, so the check each frame needs no cast.
bool Going(ObjectId id, std::uint8_t& kind) {
  enum : std::uint8_t { kUnknown, kComponent, kNode, kOther };
  Object* object = Object::Find(id);
  if (!object) return true;
  if (kind == kUnknown) {
    kind = dynamic_cast<Component*>(object) ? kComponent : dynamic_cast<Node*>(object) ? kNode : kOther;
  }
  // A node's own answer covers its ancestors, and needs no walk while no node is marked.
  if (kind == kComponent) return static_cast<Component*>(object)->IsDestroying();
  if (kind == kNode) return static_cast<Node*>(object)->IsDestroying();
  return false;
}
}  // namespace

TaskCore::TaskCore(ObjectId owner) : owner_(owner) {
  Table& table = Tasks();
  id_ = table.slots.Add(this);
  sequence_ = ++table.started;
  if (Scheduler* scheduler = Scheduler::Current()) scheduler->Register(*this);
}

TaskCore::~TaskCore() {
  if (scheduler_) scheduler_->Unregister(*this);
  Tasks().slots.Remove(id_);
}

TaskCore* TaskCore::Find(TaskId id) { return Tasks().slots.Find(id); }

Scheduler& TaskCore::RequireScheduler() const {
  if (!scheduler_) throw std::logic_error(Where() + " waits on the frame loop, but no engine runs it");
  return *scheduler_;
}

bool TaskCore::ShouldCancel() const {
  if (cancelled_) return true;
  if (owner_ && Going(owner_, owner_kind_)) return true;
  if (scheduler_ && scheduler_->ShuttingDown()) return true;
  for (const auto& token : tokens_) {
    if (token->cancelled) return true;
  }
  if (routine_) {
    auto* component = static_cast<Component*>(Object::Find(routine_));
    if (!component || !component->IsActiveAndEnabled() || component->EnableCount() != routine_enables_) {
      return true;
    }
  }
  return false;
}

void TaskCore::ThrowIfCancelled() {
  if (ShouldCancel()) {
    cancelled_ = true;
    wait_error_ = nullptr;
    throw TaskCancelled();
  }
  if (wait_error_) std::rethrow_exception(std::exchange(wait_error_, nullptr));
}

std::uint32_t TaskCore::Suspend() {
  state_ = State::Waiting;
  return ++wait_serial_;
}

void TaskCore::Wake(std::uint32_t serial) {
  if (state_ != State::Waiting || serial != wait_serial_) return;
  ++wait_serial_;  // every other entry for this wait is stale now
  state_ = State::Running;
  handle_.resume();  // may free this frame
}

void TaskCore::Cancel() {
  cancelled_ = true;
  if (state_ == State::Waiting) Wake(wait_serial_);
}

void TaskCore::AddToken(const CancellationToken& token) {
  if (!token.CanBeCancelled() || state_ == State::Done) return;
  auto& tasks = token.State()->tasks;
  // Drop ids of tasks that ended, so a long-lived source does not grow without bound.
  if (tasks.size() >= 16 && tasks.size() == tasks.capacity()) {
    std::erase_if(tasks, [](TaskId id) { return !Find(id); });
  }
  tasks.push_back(id_);
  tokens_.push_back(token.State());
  if (token.IsCancelled()) Cancel();
}

void TaskCore::MakeRoutine(Component& component) {
  routine_ = component.Id();
  routine_enables_ = component.EnableCount();
  if (!owner_) owner_ = component.Id();
  if (state_ == State::Waiting && ShouldCancel()) Cancel();
}

void TaskCore::SetWaiter(TaskWaiter* waiter, std::size_t slot) {
  if (waiter_ && waiter_ != waiter) throw std::logic_error(Where() + " is awaited by two waiters at once");
  waiter_ = waiter;
  waiter_slot_ = slot;
}

void TaskCore::ClearWaiter(const TaskWaiter* waiter) {
  if (waiter_ == waiter) waiter_ = nullptr;
}

void TaskCore::RethrowInto(TaskCore& into) const {
  into.rethrown_ = error_;
  std::rethrow_exception(error_);
}

std::string TaskCore::Where() const {
  std::string where = std::string("task ") + function_;
  if (!owner_) return where;
  Object* owner = Object::Find(owner_);
  if (!owner) return where + " of a destroyed object";
  if (auto* component = dynamic_cast<Component*>(owner)) {
    return where + " of " + std::string(component->Type().name) + " on " + component->GetNode().Path();
  }
  if (auto* node = dynamic_cast<Node*>(owner)) return where + " of " + node->Path();
  return where;
}

void TaskCore::Begin(std::coroutine_handle<> handle, const char* function) {
  handle_ = handle;
  function_ = function;
}

void TaskCore::OnUnhandledException() {
  try {
    throw;
  } catch (const TaskCancelled&) {
    outcome_ = Outcome::Cancelled;
  } catch (...) {
    outcome_ = Outcome::Failed;
    error_ = std::current_exception();
    // An error rethrown from an awaited task was reported where it began.
    if (error_ != rethrown_) ReportCurrentException(Where());
  }
  rethrown_ = nullptr;
}

void TaskCore::Finish() noexcept {
  state_ = State::Done;
  if (TaskWaiter* waiter = std::exchange(waiter_, nullptr)) waiter->OnTaskDone(waiter_slot_);
  Release();
}

void TaskCore::Release() noexcept {
  // The running frame holds a reference until it finishes, so a frame is never freed under itself.
  if (--refs_ == 0) handle_.destroy();
}

void CancellationSource::Cancel() {
  if (state_->cancelled) return;
  state_->cancelled = true;
  std::vector<TaskId> tasks = std::move(state_->tasks);
  state_->tasks.clear();
  for (TaskId id : tasks) {
    if (TaskCore* core = TaskCore::Find(id)) core->Cancel();
  }
}

}  // namespace ember
