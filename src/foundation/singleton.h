// Singleton<T> is the base of every manager: one access point, Ins(), that finds the live manager, and the
// two lifecycle hooks its owner calls, Init() and CleanUp(). A manager lives on a node that its owner placed:
// the persistent services on the start-up node, the lobby's managers in the lobby scene, a run's managers in
// the gameplay scene (or in the templates the run makes them from). The base never makes one: a manager
// that is asked for and is nowhere is a fault of the scene or start-up that should hold it, so Ins()
// throws, and the hook or task that asked is reported. Keeping services across scene loads is the
// persistent start-up scene's job, not this base's.
//
// A destroy hook, a "when the service exists" test, or a caller of a manager that may rightly be absent
// (a feature not in this scene) uses Find(), which answers null instead.
#pragma once

#include <string_view>

#include "engine/core/component.h"
#include "engine/core/engine.h"

namespace emberwall {

// Throws std::logic_error naming the manager class that no scene holds.
[[noreturn]] void ThrowMissingManager(std::string_view type);

template <typename T>
class Singleton : public ember::Component {
 public:
  // The live manager: the last one returned if it still lives, else the first active one in the scenes.
  // Throws std::logic_error naming T when there is none.
  static T& Ins() {
    if (T* found = Find()) return *found;
    ThrowMissingManager(ember::TypeOf<T>().name);
  }
  // The live manager, or null.
  static T* Find() {
    if (T* last = instance_.Get(); last && !last->IsDestroying()) return last;
    if (!ember::Engine::Exists()) return nullptr;
    instance_ = ember::Engine::Current().FindFirst<T>();
    return instance_.Get();
  }
  static bool Exists() { return Find() != nullptr; }

  virtual void Init() {}
  virtual void CleanUp() {}

 private:
  static inline ember::Ref<T> instance_;
};

}  // namespace emberwall
