// A routine is a task tied to one enabled stretch of a component: a blinking cursor, a hero's idle fidget.
// It ends (its wait throws TaskCancelled) when the component is disabled or its node deactivated, and does
// not come back when it is enabled again; a plain task of the same component would survive that.
//
//   StartRoutine(*this, Blink());   // in OnEnable
#pragma once

#include "engine/async/task.h"

namespace ember {

class Component;

// Ties `task` to `owner` (its owner too, if it had none) and hands it back: keep it to await it or drop it.
// Started on a component that is not active and enabled, it ends at its first wait.
template <typename T>
Task<T> StartRoutine(Component& owner, Task<T> task) {
  if (TaskCore* core = task.Core()) core->MakeRoutine(owner);
  return task;
}

}  // namespace ember
