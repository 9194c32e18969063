/*
 * Keeps one live instance: Awake either claims the static slot and moves the object under the
 * persistent scene, or destroys the newcomer.
 */
#include "presentation/layout/dont_destroy_on_load_behavior.h"

#include "engine/core/engine.h"
#include "engine/core/node.h"

namespace emberwall {

DontDestroyOnLoadBehavior* DontDestroyOnLoadBehavior::Instance() {
  DontDestroyOnLoadBehavior* live = instance_.Get();
  // An instance already being destroyed counts as none, so a new one may claim the slot at once.
  return live && !live->IsDestroying() ? live : nullptr;
}

void DontDestroyOnLoadBehavior::Awake() {
  if (DontDestroyOnLoadBehavior* live = Instance(); live && live != this) {
    GetNode().Destroy();
    return;
  }
  instance_ = this;
  ember::Node& persistent = ember::Engine::Current().Persistent();
  if (&GetNode().Root() != &persistent) GetNode().SetParent(persistent, /*keep_world=*/true);
}

void DontDestroyOnLoadBehavior::OnDestroy() {
  // A rejected copy also ends up here, and must not clear the slot held by the first.
  if (instance_.Get() == this) instance_ = nullptr;
}

}  // namespace emberwall
