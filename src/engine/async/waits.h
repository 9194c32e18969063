// What a task waits on, on the frame loop:
//   co_await Delay(0.5);            half a second of game time (stands still while paused at time scale 0)
//   co_await DelayRealtime(0.5);    half a second of real time (runs while paused)
//   co_await NextFrame();           the next frame's Waits phase
//   co_await Frames(3);             the Waits phase three frames on; Frames(0) does not wait
//   co_await WaitUntil(pred);       checked at once, then in each Waits phase, until it is true
//   co_await WaitWhile(pred);       the same, while it is true
//   co_await EndOfFrame();          this frame's EndOfFrame phase, after layout
// Every wait throws TaskCancelled when the task is cancelled; a predicate that throws hands its exception to
// the waiting task.
#pragma once

#include <cstdint>
#include <functional>

#include "engine/async/task.h"

namespace ember {

class TimeWait : public WaitBase {
 public:
  TimeWait(double seconds, bool realtime) : seconds_(seconds), realtime_(realtime) {}
  bool await_ready() const { return core_->ShouldCancel(); }
  void await_suspend(std::coroutine_handle<>);
  void await_resume() { core_->ThrowIfCancelled(); }

 private:
  double seconds_;
  bool realtime_;
};

class FrameWait : public WaitBase {
 public:
  explicit FrameWait(std::uint64_t frames) : frames_(frames) {}
  bool await_ready() const { return frames_ == 0 || core_->ShouldCancel(); }
  void await_suspend(std::coroutine_handle<>);
  void await_resume() { core_->ThrowIfCancelled(); }

 private:
  std::uint64_t frames_;
};

class PredicateWait : public WaitBase {
 public:
  PredicateWait(std::function<bool()> test, bool until) : test_(std::move(test)), until_(until) {}
  bool await_ready();
  void await_suspend(std::coroutine_handle<>);
  void await_resume() { core_->ThrowIfCancelled(); }

 private:
  std::function<bool()> test_;
  bool until_;
};

class EndOfFrameWait : public WaitBase {
 public:
  bool await_ready() const { return core_->ShouldCancel(); }
  void await_suspend(std::coroutine_handle<>);
  void await_resume() { core_->ThrowIfCancelled(); }
};

inline TimeWait Delay(double seconds) { return TimeWait(seconds, false); }
inline TimeWait DelayRealtime(double seconds) { return TimeWait(seconds, true); }
inline FrameWait NextFrame() { return FrameWait(1); }
inline FrameWait Frames(std::uint64_t count) { return FrameWait(count); }
inline PredicateWait WaitUntil(std::function<bool()> predicate) {
  return PredicateWait(std::move(predicate), true);
}
inline PredicateWait WaitWhile(std::function<bool()> predicate) {
  return PredicateWait(std::move(predicate), false);
}
inline EndOfFrameWait EndOfFrame() { return {}; }

}  // namespace ember
