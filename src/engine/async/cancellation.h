// Cancelling tasks by hand: a screen that closes stops the reveal it started, a wave that ends stops its
// spawns. A CancellationSource hands out tokens; `task.WithCancellation(token)` makes the task end when the
// token is cancelled as well as when its owner dies. Cancel() wakes the waiting tasks inside the call, so
// their scope guards have run when it returns.
#pragma once

#include <memory>
#include <vector>

#include "engine/async/task.h"

namespace ember {

struct CancelState {
  bool cancelled = false;
  std::vector<TaskId> tasks;  // tasks that hold the token; some may be gone
};

class CancellationToken {
 public:
  // A token that is never cancelled.
  CancellationToken() = default;
  bool IsCancelled() const { return state_ && state_->cancelled; }
  bool CanBeCancelled() const { return state_ != nullptr; }
  const std::shared_ptr<CancelState>& State() const { return state_; }

 private:
  friend class CancellationSource;
  explicit CancellationToken(std::shared_ptr<CancelState> state) : state_(std::move(state)) {}
  std::shared_ptr<CancelState> state_;
};

class CancellationSource {
 public:
  CancellationSource() : state_(std::make_shared<CancelState>()) {}
  CancellationToken Token() const { return CancellationToken(state_); }
  bool IsCancelled() const { return state_->cancelled; }
  // Idempotent. Tasks that hold the token and wait are woken in the order they took it.
  void Cancel();

 private:
  std::shared_ptr<CancelState> state_;
};

}  // namespace ember
