// The scheduler keeps the wait queues of one engine and resumes what is due: in the Waits phase, frame waits,
// then game-time delays, then real-time delays, then predicates, each queue by due time and then by the order
// in which the waits began; end-of-frame waits in the EndOfFrame phase. A wait that begins while its queue is
// being run is due at the next run at the earliest, so a loop of zero waits cannot hold up a frame.
//
// It also ends the tasks whose owners died (checked once a frame, before anything resumes) and, when the
// engine is torn down, cancels every task still waiting. The queues are kept between frames, so waiting
// costs no allocation per frame.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/async/task.h"

namespace ember {

class Engine;

class Scheduler {
 public:
  // The engine's scheduler, made on first use (an engine service).
  static Scheduler& For(Engine& engine);
  // The current engine's, or null when there is no engine.
  static Scheduler* Current();

  explicit Scheduler(Engine& engine);
  // Cancels every task still waiting: the engine is going.
  ~Scheduler();
  Scheduler(const Scheduler&) = delete;
  Scheduler& operator=(const Scheduler&) = delete;

  bool ShuttingDown() const { return shutting_down_; }
  // Tasks alive in this engine, done or not.
  std::size_t TaskCount() const { return cores_.size(); }

  void AddDelay(TaskCore& core, std::uint32_t serial, double seconds, bool realtime);
  void AddFrames(TaskCore& core, std::uint32_t serial, std::uint64_t frames);
  // `predicate` lives in the waiting frame; it is called only while that wait is current.
  void AddPredicate(TaskCore& core, std::uint32_t serial, const std::function<bool()>* predicate, bool until);
  void AddEndOfFrame(TaskCore& core, std::uint32_t serial);

  void Register(TaskCore& core);
  void Unregister(TaskCore& core);

 private:
  struct Timed {
    double due;
    std::uint64_t order;
    std::uint64_t pass;  // the pass it began in
    TaskId task;
    std::uint32_t serial;
  };
  struct Predicate {
    const std::function<bool()>* test;
    std::uint64_t pass;
    TaskId task;
    std::uint32_t serial;
    bool until;
  };
  struct Entry {
    TaskId task;
    std::uint32_t serial;
  };

  void RunWaits();
  void RunEndOfFrame();
  void Teardown();
  void CancelOrphans();
  void RunTimed(std::vector<Timed>& heap, double now);
  void RunFrames(double now);
  void RunPredicates();
  void Push(std::vector<Timed>& heap, double due, TaskCore& core, std::uint32_t serial);
  static void WakeEntry(TaskId task, std::uint32_t serial);

  Engine& engine_;
  std::vector<TaskCore*> cores_;
  std::vector<Timed> frames_, game_delays_, real_delays_, deferred_;
  // NextFrame, the common wait, in a plain queue: it is already in due order, and O(1) each way.
  std::vector<Timed> next_frame_;
  std::size_t next_frame_head_ = 0;
  std::vector<Predicate> predicates_, predicate_work_, predicate_kept_;
  std::vector<Entry> end_of_frame_, end_of_frame_work_;
  std::vector<TaskId> scratch_;
  std::uint64_t order_ = 0;
  std::uint64_t pass_ = 0;  // Waits passes begun
  bool shutting_down_ = false;
};

}  // namespace ember
