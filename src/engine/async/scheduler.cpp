#include "engine/async/scheduler.h"

#include <algorithm>
#include <utility>

#include "engine/core/engine.h"
#include "engine/core/prefetch.h"

namespace ember {

namespace {
// Float time drifts over many frames; a wait due within this many seconds of now is due.
constexpr double kDueTolerance = 1e-9;

bool Later(const auto& a, const auto& b) {  // heap order: earliest due first, then earliest begun
  if (a.due != b.due) return a.due > b.due;
  return a.order > b.order;
}
}  // namespace

namespace {
// The scheduler being destroyed: guards that run while it cancels may start tasks, which belong to it (and
// are cancelled at once) rather than to a new one.
Scheduler* ending = nullptr;
}  // namespace

Scheduler& Scheduler::For(Engine& engine) { return engine.Service<Scheduler>(); }

Scheduler* Scheduler::Current() {
  if (!Engine::Exists()) return nullptr;
  Engine& engine = Engine::Current();
  if (ending && &ending->engine_ == &engine) return ending;
  return &engine.Service<Scheduler>();
}

Scheduler::Scheduler(Engine& engine) : engine_(engine) {
  engine.AddPhaseHook(Phase::Waits, [this] { RunWaits(); });
  engine.AddPhaseHook(Phase::EndOfFrame, [this] { RunEndOfFrame(); });
  engine.AddPhaseHook(Phase::BeforeFree, [this] { CancelOrphans(); });
}

Scheduler::~Scheduler() {
  Scheduler* outer = std::exchange(ending, this);
  Teardown();
  ending = outer;
}

void Scheduler::Register(TaskCore& core) {
  core.scheduler_ = this;
  core.scheduler_slot_ = static_cast<std::uint32_t>(cores_.size());
  cores_.push_back(&core);
}

void Scheduler::Unregister(TaskCore& core) {
  std::uint32_t slot = core.scheduler_slot_;
  cores_[slot] = cores_.back();
  cores_[slot]->scheduler_slot_ = slot;
  cores_.pop_back();
  core.scheduler_ = nullptr;
}

void Scheduler::Push(std::vector<Timed>& heap, double due, TaskCore& core, std::uint32_t serial) {
  heap.push_back(Timed{due, ++order_, pass_, core.Id(), serial});
  std::push_heap(heap.begin(), heap.end(), [](const Timed& a, const Timed& b) { return Later(a, b); });
}

void Scheduler::AddDelay(TaskCore& core, std::uint32_t serial, double seconds, bool realtime) {
  const FrameTime& time = engine_.Time();
  seconds = std::max(0.0, seconds);
  if (realtime) {
    Push(real_delays_, time.unscaled_time + seconds, core, serial);
  } else {
    Push(game_delays_, time.time + seconds, core, serial);
  }
}

void Scheduler::AddFrames(TaskCore& core, std::uint32_t serial, std::uint64_t frames) {
  double due = static_cast<double>(engine_.Time().frame + frames);
  if (frames == 1) {
    next_frame_.push_back(Timed{due, ++order_, pass_, core.Id(), serial});
  } else {
    Push(frames_, due, core, serial);
  }
}

void Scheduler::AddPredicate(TaskCore& core, std::uint32_t serial, const std::function<bool()>* predicate,
                             bool until) {
  predicates_.push_back(Predicate{predicate, pass_, core.Id(), serial, until});
}

void Scheduler::AddEndOfFrame(TaskCore& core, std::uint32_t serial) {
  end_of_frame_.push_back(Entry{core.Id(), serial});
}

void Scheduler::WakeEntry(TaskId task, std::uint32_t serial) {
  if (TaskCore* core = TaskCore::Find(task)) core->Wake(serial);
}

void Scheduler::RunWaits() {
  ++pass_;
  CancelOrphans();
  RunFrames(static_cast<double>(engine_.Time().frame));
  RunTimed(game_delays_, engine_.Time().time);
  RunTimed(real_delays_, engine_.Time().unscaled_time);
  RunPredicates();
}

void Scheduler::CancelOrphans() {
  scratch_.clear();
  for (std::size_t i = 0; i < cores_.size(); ++i) {
    PrefetchAhead(cores_, i, [](TaskCore* ahead) { return ahead; });
    TaskCore* core = cores_[i];
    if (core->GetState() == TaskCore::State::Waiting && core->ShouldCancel()) scratch_.push_back(core->Id());
  }
  if (scratch_.empty()) return;
  std::sort(scratch_.begin(), scratch_.end(),
            [](TaskId a, TaskId b) { return TaskCore::Find(a)->Sequence() < TaskCore::Find(b)->Sequence(); });
  // Copied: cancelling runs guards, which may start or end tasks and so reuse the scratch list.
  std::vector<TaskId> cancel(scratch_.begin(), scratch_.end());
  for (TaskId id : cancel) {
    if (TaskCore* core = TaskCore::Find(id)) core->Cancel();
  }
}

void Scheduler::RunTimed(std::vector<Timed>& heap, double now) {
  auto later = [](const Timed& a, const Timed& b) { return Later(a, b); };
  deferred_.clear();
  while (!heap.empty() && heap.front().due <= now + kDueTolerance) {
    std::pop_heap(heap.begin(), heap.end(), later);
    Timed entry = heap.back();
    heap.pop_back();
    if (entry.pass == pass_) {
      deferred_.push_back(entry);  // began during this pass
      continue;
    }
    WakeEntry(entry.task, entry.serial);
  }
  for (const Timed& entry : deferred_) {
    heap.push_back(entry);
    std::push_heap(heap.begin(), heap.end(), later);
  }
}

void Scheduler::RunFrames(double now) {
  auto later = [](const Timed& a, const Timed& b) { return Later(a, b); };
  deferred_.clear();
  for (;;) {
    bool heap_due = !frames_.empty() && frames_.front().due <= now + kDueTolerance;
    // The queue is in due order, and what began during this pass is at its end.
    bool queue_due = next_frame_head_ < next_frame_.size() &&
                     next_frame_[next_frame_head_].due <= now + kDueTolerance &&
                     next_frame_[next_frame_head_].pass != pass_;
    if (!heap_due && !queue_due) break;
    Timed entry;
    if (heap_due && (!queue_due || Later(next_frame_[next_frame_head_], frames_.front()))) {
      std::pop_heap(frames_.begin(), frames_.end(), later);
      entry = frames_.back();
      frames_.pop_back();
      if (entry.pass == pass_) {
        deferred_.push_back(entry);
        continue;
      }
    } else {
      entry = next_frame_[next_frame_head_++];
    }
    WakeEntry(entry.task, entry.serial);
  }
  for (const Timed& entry : deferred_) {
    frames_.push_back(entry);
    std::push_heap(frames_.begin(), frames_.end(), later);
  }
  if (next_frame_head_ == next_frame_.size()) {
    next_frame_.clear();
    next_frame_head_ = 0;
  } else if (next_frame_head_ > next_frame_.size() / 2) {
    next_frame_.erase(next_frame_.begin(),
                      next_frame_.begin() + static_cast<std::ptrdiff_t>(next_frame_head_));
    next_frame_head_ = 0;
  }
}

void Scheduler::RunPredicates() {
  predicate_work_.swap(predicates_);
  predicates_.clear();
  predicate_kept_.clear();
  for (const Predicate& entry : predicate_work_) {
    TaskCore* core = TaskCore::Find(entry.task);
    // A stale entry's predicate may be gone with its frame: never touch it.
    if (!core || core->GetState() != TaskCore::State::Waiting || core->wait_serial_ != entry.serial) continue;
    if (entry.pass == pass_) {
      predicate_kept_.push_back(entry);
      continue;
    }
    bool satisfied;
    try {
      satisfied = (*entry.test)() == entry.until;
    } catch (...) {
      core->SetWaitError(std::current_exception());
      satisfied = true;
    }
    if (satisfied) {
      core->Wake(entry.serial);
    } else {
      predicate_kept_.push_back(entry);
    }
  }
  // Those that began during this pass come after those that were waiting already.
  predicate_kept_.insert(predicate_kept_.end(), predicates_.begin(), predicates_.end());
  predicates_.swap(predicate_kept_);
  predicate_work_.clear();
}

void Scheduler::RunEndOfFrame() {
  // Swapped out first: a wait that begins while these resume belongs to the next frame's pass.
  end_of_frame_work_.swap(end_of_frame_);
  end_of_frame_.clear();
  for (const Entry& entry : end_of_frame_work_) WakeEntry(entry.task, entry.serial);
  end_of_frame_work_.clear();
}

void Scheduler::Teardown() {
  shutting_down_ = true;
  // Cancelling runs guards, which may wake or start other tasks; those cannot wait any more, so this ends.
  for (int round = 0; round < 64; ++round) {
    std::vector<TaskCore*> waiting;
    for (TaskCore* core : cores_) {
      if (core->GetState() == TaskCore::State::Waiting) waiting.push_back(core);
    }
    if (waiting.empty()) break;
    std::sort(waiting.begin(), waiting.end(),
              [](const TaskCore* a, const TaskCore* b) { return a->Sequence() < b->Sequence(); });
    std::vector<TaskId> ids;
    for (TaskCore* core : waiting) ids.push_back(core->Id());
    for (TaskId id : ids) {
      if (TaskCore* core = TaskCore::Find(id)) core->Cancel();
    }
  }
  // Tasks still held by handles outlive the engine: they are done, and no longer belong to it.
  for (TaskCore* core : cores_) core->scheduler_ = nullptr;
  cores_.clear();
}

}  // namespace ember
