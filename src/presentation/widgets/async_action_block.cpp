/*
 * Guards an asynchronous action with a running flag and a cancellation source, both in a shared
 * state. Each run holds its own reference to that state, so it can finish and clear the flag even
 * after the block is destroyed. The cooldown is part of the run, so the flag stays set until it
 * ends.
 */
#include "presentation/widgets/async_action_block.h"

#include <optional>

#include "engine/async/waits.h"

namespace emberwall {

struct AsyncActionBlock::State {
  bool running = false;
  // Emptied by Dispose; an empty source is what refuses later runs.
  std::optional<ember::CancellationSource> cts{std::in_place};
};

namespace {

ember::Task<> RunActionThenCooldown(AsyncActionBlock::AsyncAction action, float cooldown) {
  if (action) co_await action();
  if (cooldown > 0) co_await ember::Delay(cooldown);
}

ember::Task<> RunGuarded(std::shared_ptr<AsyncActionBlock::State> state, AsyncActionBlock::AsyncAction action,
                         float cooldown) {
  if (state->running || !state->cts || state->cts->IsCancelled()) co_return;
  state->running = true;
  // A destructor clears the flag on every way out: normal end, cancellation, or an exception
  // passed on to the caller.
  struct Reset {
    std::shared_ptr<AsyncActionBlock::State> state;
    ~Reset() { state->running = false; }
  } reset{state};
  ember::Task<> run =
      RunActionThenCooldown(std::move(action), cooldown).WithCancellation(state->cts->Token());
  try {
    co_await run;
  } catch (const ember::TaskCancelled&) {
    // Disposed: the run ends quietly.
  }
}

ember::Task<> RunPlain(std::function<void()> plain) {
  if (plain) plain();
  co_return;
}

}  // namespace

AsyncActionBlock::AsyncActionBlock() : state_(std::make_shared<State>()) {}
AsyncActionBlock::~AsyncActionBlock() = default;

bool AsyncActionBlock::IsRunning() const { return state_->running; }

ember::Task<> AsyncActionBlock::ExecuteAsync(AsyncAction action, float cooldown) {
  return RunGuarded(state_, std::move(action), cooldown);
}

std::function<ember::Task<>()> AsyncActionBlock::Wrap(std::function<void()> plain) {
  // RunPlain takes its own copy, which lives as long as the task, whatever becomes of this
  // closure.
  return [plain = std::move(plain)] { return RunPlain(plain); };
}

void AsyncActionBlock::Dispose() {
  if (!state_->cts) return;
  ember::CancellationSource cts = *state_->cts;
  // Emptied before Cancel, so code that runs during the cancellation already finds the block
  // closed.
  state_->cts.reset();
  cts.Cancel();
}

}  // namespace emberwall
