// AsyncActionBlock runs one asynchronous action at a time: a screen keeps one and runs its play or purchase
// flow through it, so a second tap while the first flow (or its cooldown, in game time) still runs does
// nothing. The flag is set before the action's first step, and every tap arrives on the main thread, so a
// tap handled while the action waits is refused. Dispose() ends a running cooldown and refuses every later
// run.
#pragma once

#include <functional>
#include <memory>
#include <type_traits>

#include "engine/async/cancellation.h"
#include "engine/async/task.h"

namespace emberwall {

class AsyncActionBlock {
 public:
  using AsyncAction = std::function<ember::Task<>()>;

  AsyncActionBlock();
  ~AsyncActionBlock();
  AsyncActionBlock(const AsyncActionBlock&) = delete;
  AsyncActionBlock& operator=(const AsyncActionBlock&) = delete;

  bool IsRunning() const;
  // Completes when the guarded run is over, or at once when the block refused it. A cancellation ends the run
  // quietly; any other failure of the action reaches the caller.
  ember::Task<> ExecuteAsync(AsyncAction action, float cooldown = 0);
  // The same for an action that is done when it returns (a callable returning void).
  template <typename F>
    requires std::is_void_v<std::invoke_result_t<F>>
  ember::Task<> ExecuteAsync(F action, float cooldown = 0) {
    std::function<void()> plain = std::move(action);
    return ExecuteAsync(AsyncAction(Wrap(std::move(plain))), cooldown);
  }
  void Dispose();

  struct State;

 private:
  static std::function<ember::Task<>()> Wrap(std::function<void()> plain);
  std::shared_ptr<State> state_;
};

}  // namespace emberwall
