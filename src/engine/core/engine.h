// The engine runs the frame loop over the scenes. One frame, at most 60 a second:
//   input; fixed steps of 0.02 s of game time (FixedUpdate, then trigger contacts); pending Starts; Updates;
//   due waits and tweens; skeletons and animators; LateUpdates; layout; end-of-frame waits; destruction;
//   drawing.
// Everything but drawing runs with no window and no GPU. Subsystems (tasks, tweens, animation, UI layout,
// space, rendering) hook into their phase; the engine itself knows only nodes and components.
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/clock.h"
#include "engine/core/component.h"
#include "engine/core/node.h"
#include "engine/core/object.h"
#include "engine/core/random.h"

namespace ember {

class Node;
class Component;

enum class Phase : std::uint8_t {
  Input,
  FixedStep,  // after each step's FixedUpdates
  Waits,      // due waits and tweens
  Animate,    // skeletons and animators
  Layout,
  EndOfFrame,
  Draw,
  // Not a frame phase: runs during destruction once the going objects are marked and their destroy hooks have
  // run, before they are freed, so that whatever waits on them (tasks) lets go while they can still be read.
  BeforeFree,
  kCount
};

struct EngineSetup {
  std::uint64_t seed = 1;
  std::shared_ptr<UtcClock> utc;  // the machine's clock when null
};

class Engine {
 public:
  explicit Engine(EngineSetup setup = {});
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  static Engine& Current();
  static bool Exists();

  // Sources.
  const FrameTime& Time() const { return time_; }
  void SetTimeScale(float scale);
  Random& Rng() { return random_; }
  const UtcClock& Utc() const { return *utc_; }

  // Scenes. A scene is a root node. A new scene starts inactive when `active` is false, so its contents
  // can load before they wake (activation held back); SetActive(true) on the root lets them in.
  Node& CreateScene(std::string name, bool active = true);
  Node* FindScene(std::string_view name) const;
  std::size_t SceneCount() const { return scenes_.size(); }
  Node& SceneAt(std::size_t index) const { return *scenes_[index]; }
  // The scene that lives across scene loads (start-up's persistent services).
  Node& Persistent();
  // The first enabled component of type T in the scenes, in scene then depth-first order; null if none.
  template <typename T>
  T* FindFirst() const {
    for (const auto& scene : scenes_) {
      if (T* found = FindFirstIn<T>(*scene)) return found;
    }
    return nullptr;
  }

  // Services: one object of each type per engine, made on first use and destroyed with the engine, after
  // the scenes, newest first (the task scheduler, tweens, the animation system...).
  template <typename T>
  T& Service() {
    static const int slot = NextServiceSlot();
    if (static_cast<std::size_t>(slot) >= services_.size())
      services_.resize(static_cast<std::size_t>(slot) + 1);
    auto& service = services_[static_cast<std::size_t>(slot)];
    if (!service) {
      auto made = std::make_shared<T>(*this);
      service = made;
      service_order_.push_back(slot);
      return *made;
    }
    return *static_cast<T*>(service.get());
  }

  // Frame. Runs one frame of `real_seconds` (clamped to 0.5 s: a longer hitch is dropped, not simulated).
  void Frame(double real_seconds);
  using PhaseHook = std::function<void()>;
  // Hooks of one phase run in the order they were added.
  void AddPhaseHook(Phase phase, PhaseHook hook);
  // Destroys everything now, in order (the end of the program or of a test).
  void DestroyAll();

  // For nodes and components.
  void QueueDestroy(Node& node);
  void QueueDestroy(Component& component);
  void OnComponentEnabled(Component& component);
  void OnComponentDisabled(Component& component);

 private:
  template <typename T>
  static T* FindFirstIn(const Node& node);
  void RunFixedSteps();
  void RunStarts();
  void RunList(int list, void (*call)(Component&));
  void RunPhase(Phase phase);
  void RunDestruction();
  void CompactLists();

  static int NextServiceSlot();

  std::vector<std::shared_ptr<void>> services_;
  std::vector<int> service_order_;
  FrameTime time_;
  double fixed_accumulator_ = 0;
  Random random_;
  std::shared_ptr<UtcClock> utc_;
  std::vector<std::unique_ptr<Node>> scenes_;
  Node* persistent_ = nullptr;
  // A deque, so that a hook added while its phase runs (a subsystem made on first use) moves no running one.
  std::deque<PhaseHook> hooks_[static_cast<int>(Phase::kCount)];
  std::vector<Component*> lists_[3];  // update, fixed update, late update; null where disabled
  int iterating_lists_ = 0;
  std::vector<ObjectId> pending_starts_;
  std::vector<ObjectId> destroy_queue_;
  Engine* previous_ = nullptr;
};

template <typename T>
T* Engine::FindFirstIn(const Node& node) {
  if (!node.ActiveInHierarchy() || node.IsDestroying()) return nullptr;
  for (std::size_t i = 0; i < node.ComponentCount(); ++i) {
    auto* found = dynamic_cast<T*>(&node.ComponentAt(i));
    if (found && found->IsActiveAndEnabled() && !found->IsDestroying()) return found;
  }
  for (std::size_t i = 0; i < node.ChildCount(); ++i) {
    if (T* found = FindFirstIn<T>(node.Child(i))) return found;
  }
  return nullptr;
}

}  // namespace ember
