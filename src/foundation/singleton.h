// Singleton<T> is the base of every manager: one access point, Ins(), that finds the live manager or makes
// one, and the two lifecycle hooks its owner calls, Init() and CleanUp(). A manager lives on a node of a
// scene; when a scene load destroys that node, the next Ins() finds or makes a new one. Keeping services
// across scene loads is the persistent start-up scene's job, not this base's.
//
// Ins() creates; a destroy hook or a "when the service exists" test must use Find(), which never does.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/engine.h"

namespace emberwall {

template <typename T>
class Singleton : public ember::Component {
 public:
  // The live manager: the last one returned if it still lives, else the first active one in the scenes, else
  // a new node "T (Singleton)" with a T on it, in the newest scene.
  static T& Ins() {
    if (T* found = Find()) return *found;
    ember::Engine& engine = ember::Engine::Current();
    ember::Node* scene = nullptr;
    for (std::size_t i = engine.SceneCount(); i-- > 0;) {
      ember::Node& candidate = engine.SceneAt(i);
      if (!candidate.IsDestroying() && candidate.ActiveInHierarchy()) {
        scene = &candidate;
        break;
      }
    }
    if (!scene) scene = &engine.CreateScene("Scene");
    T& made =
        scene->AddChild(std::string(ember::TypeOf<T>().name) + " (Singleton)").template AddComponent<T>();
    instance_ = &made;
    return made;
  }
  // The live manager, or null; creates nothing.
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
