/*
 * Advances game time once per frame, calls the components and phase hooks in a fixed order, and
 * frees what was destroyed before drawing. OnComponentEnabled puts a component on the per-frame
 * lists and queues its Start; RunList passes over it until RunStarts has marked it started.
 * Disabling only nulls its list entries, and CompactLists closes the gaps when no list is being
 * walked. Destroy requests and pending starts are held as ids, because the object may be gone when
 * its turn comes. Exceptions from phase hooks, Start and the update calls are reported, and the
 * frame goes on.
 */
#include "engine/core/engine.h"

#include <algorithm>

#include "engine/core/component.h"
#include "engine/core/node.h"
#include "engine/core/prefetch.h"

namespace ember {

namespace {
// The newest engine, linked to older ones through previous_; nested engines must be destroyed in
// reverse order of construction for this to stay right.
Engine* current_engine = nullptr;
constexpr double kLongestFrame = 0.5;
// At 0.02 s a step this covers 8 s of game time, which a 0.5 s frame reaches at a time scale of
// 16.
constexpr int kMostFixedStepsPerFrame = 400;
}  // namespace

Engine::Engine(EngineSetup setup)
    : random_(setup.seed), utc_(setup.utc ? setup.utc : std::make_shared<SystemUtcClock>()) {
  previous_ = current_engine;
  current_engine = this;
}

Engine::~Engine() {
  // Scenes go while the services still exist, since destroy hooks and BeforeFree hooks may use
  // them.
  DestroyAll();
  // Newest first; a service that makes another while it goes gets that one torn down too.
  while (!service_order_.empty()) {
    int slot = service_order_.back();
    service_order_.pop_back();
    // Moved out first, because the service's destructor may ask for another service and so resize
    // services_; asking for its own type finds an empty slot.
    std::shared_ptr<void> service = std::move(services_[static_cast<std::size_t>(slot)]);
    service.reset();
  }
  current_engine = previous_;
}

Engine& Engine::Current() {
  if (!current_engine) throw std::logic_error("no engine is running");
  return *current_engine;
}

bool Engine::Exists() { return current_engine != nullptr; }

// The counter is shared by all engines, so a service type has the same slot in each; services_
// holds null for slots this engine has not used.
int Engine::NextServiceSlot() {
  static int next = 0;
  return next++;
}

// A negative scale becomes 0, so game time can stop but not run backwards.
void Engine::SetTimeScale(float scale) { time_.time_scale = std::max(0.0f, scale); }

Node& Engine::CreateScene(std::string name, bool active) {
  auto scene = std::make_unique<Node>(std::move(name));
  Node& root = *scene;
  root.active_self_ = active;
  root.active_in_hierarchy_ = active;
  scenes_.push_back(std::move(scene));
  return root;
}

Node* Engine::FindScene(std::string_view name) const {
  for (const auto& scene : scenes_) {
    // A scene being destroyed stays in scenes_ until RunDestruction, so it is skipped here and a
    // new one of the same name can be found.
    if (scene->Name() == name && !scene->IsDestroying()) return scene.get();
  }
  return nullptr;
}

Node& Engine::Persistent() {
  // RunDestruction clears the pointer when this root is freed, and the next request then makes a
  // new scene.
  if (!persistent_ || !Ref<Node>(persistent_)) persistent_ = &CreateScene("Persistent");
  return *persistent_;
}

void Engine::AddPhaseHook(Phase phase, PhaseHook hook) {
  hooks_[static_cast<int>(phase)].push_back(std::move(hook));
}

void Engine::RunPhase(Phase phase) {
  auto& hooks = hooks_[static_cast<int>(phase)];
  // The size is read again each turn, so a hook added by a running hook of this phase still runs
  // in this pass.
  for (std::size_t i = 0; i < hooks.size(); ++i) {
    Guarded("frame phase", [&] { hooks[i](); });
  }
}

void Engine::Frame(double real_seconds) {
  real_seconds = std::clamp(real_seconds, 0.0, kLongestFrame);
  time_.unscaled_delta = real_seconds;
  // A 2 s hitch counts as 0.5 s of real time; at a time scale of 2 that gives a delta of 1 s.
  time_.delta = real_seconds * time_.time_scale;
  time_.unscaled_time += real_seconds;
  time_.time += time_.delta;
  ++time_.frame;

  RunPhase(Phase::Input);
  // This comes before RunStarts, so a component enabled during Input gets its first FixedUpdate in
  // a later frame.
  RunFixedSteps();
  RunStarts();
  RunList(0, [](Component& c) { c.Update(); });
  RunPhase(Phase::Waits);
  RunPhase(Phase::Animate);
  RunList(2, [](Component& c) { c.LateUpdate(); });
  RunPhase(Phase::Layout);
  RunPhase(Phase::EndOfFrame);
  RunDestruction();
  // Follows destruction, so the entries it nulled are removed in the same frame.
  CompactLists();
  RunPhase(Phase::Draw);
}

void Engine::RunFixedSteps() {
  // The remainder carries over: from zero, a 0.05 s delta runs two steps and leaves 0.01 s for the
  // next frame.
  fixed_accumulator_ += time_.delta;
  double frame_delta = time_.delta;
  int steps = 0;
  // A small tolerance keeps 0.02 s frames from drifting into an extra or a missing step.
  while (fixed_accumulator_ >= FrameTime::kFixedStep - 1e-9 && steps < kMostFixedStepsPerFrame) {
    fixed_accumulator_ -= FrameTime::kFixedStep;
    ++steps;
    time_.in_fixed_step = true;
    // FixedUpdate and the FixedStep hooks read the step length as their delta; the frame's own
    // delta is put back after each step.
    time_.delta = FrameTime::kFixedStep;
    RunList(1, [](Component& c) { c.FixedUpdate(); });
    RunPhase(Phase::FixedStep);
    time_.in_fixed_step = false;
    time_.delta = frame_delta;
  }
  // At the cap the backlog is dropped, so that the next frame does not begin behind: with 10 s
  // due, 8 s are simulated and 2 s are lost.
  if (steps == kMostFixedStepsPerFrame) fixed_accumulator_ = 0;
}

void Engine::RunStarts() {
  // Starts may enable more components; those start in this same pass.
  for (std::size_t i = 0; i < pending_starts_.size(); ++i) {
    auto* component = static_cast<Component*>(Object::Find(pending_starts_[i]));
    // A component enabled twice before its Start is queued twice, and started_ stops the second.
    // One that is not enabled now is dropped; OnComponentEnabled queues it again later.
    if (!component || component->started_ || !component->enable_called_) continue;
    // Set before the call, so a Start that throws is not tried again and the component still gets
    // its updates.
    component->started_ = true;
    try {
      component->Start();
    } catch (...) {
      ReportCurrentException("Start of " + std::string(component->Type().name) + " on " +
                             component->GetNode().Path());
    }
  }
  pending_starts_.clear();
}

void Engine::RunList(int list, void (*call)(Component&)) {
  static constexpr std::uint8_t kBits[3] = {Component::kUpdate, Component::kFixedUpdate,
                                            Component::kLateUpdate};
  static constexpr const char* kNames[3] = {"Update", "FixedUpdate", "LateUpdate"};
  // Keeps CompactLists from moving entries under a walk that holds an index; a count, so that
  // nested walks are covered too.
  ++iterating_lists_;
  auto& entries = lists_[list];
  std::size_t count = entries.size();  // what is enabled during the pass runs from the next frame
  for (std::size_t i = 0; i < count; ++i) {
    PrefetchAhead(entries, i, [](Component* ahead) { return ahead; });
    Component* component = entries[i];
    if (!component || !component->started_) continue;
    try {
      call(*component);
    } catch (...) {
      ReportCurrentException(std::string(kNames[list]) + " of " + std::string(component->Type().name) +
                             " on " + component->GetNode().Path());
    }
    // The entry may have been cleared by the call (disabled); a hook found not overridden is dropped.
    if (entries[i] == component && (component->missing_hooks_ & kBits[list])) {
      entries[i] = nullptr;
      component->list_slot_[list] = ~0u;
    }
  }
  --iterating_lists_;
}

// Closes gaps without changing the call order, and rewrites each slot because OnComponentDisabled
// finds its entry by it: [A, null, B] becomes [A, B] and B's slot goes from 2 to 1.
void Engine::CompactLists() {
  if (iterating_lists_) return;
  for (int list = 0; list < 3; ++list) {
    auto& entries = lists_[list];
    std::size_t kept = 0;
    for (Component* component : entries) {
      if (!component) continue;
      component->list_slot_[list] = static_cast<std::uint32_t>(kept);
      entries[kept++] = component;
    }
    entries.resize(kept);
  }
}

void Engine::OnComponentEnabled(Component& component) {
  static constexpr std::uint8_t kBits[3] = {Component::kUpdate, Component::kFixedUpdate,
                                            Component::kLateUpdate};
  for (int list = 0; list < 3; ++list) {
    // A slot of ~0u means not on that list, so enabling twice adds no second entry.
    if ((component.missing_hooks_ & kBits[list]) || component.list_slot_[list] != ~0u) continue;
    component.list_slot_[list] = static_cast<std::uint32_t>(lists_[list].size());
    lists_[list].push_back(&component);
  }
  if (!component.started_) pending_starts_.push_back(component.Id());
}

void Engine::OnComponentDisabled(Component& component) {
  for (int list = 0; list < 3; ++list) {
    std::uint32_t& slot = component.list_slot_[list];
    if (slot == ~0u) continue;
    // Nulled rather than erased, so the other components' slots and the index of a running walk
    // stay valid.
    lists_[list][slot] = nullptr;
    slot = ~0u;
  }
}

void Engine::QueueDestroy(Node& node) { destroy_queue_.push_back(node.Id()); }
void Engine::QueueDestroy(Component& component) { destroy_queue_.push_back(component.Id()); }

// Each round runs the disable and destroy hooks of its whole batch, then BeforeFree, and only then
// frees, so hooks can still read the other objects in the batch.
void Engine::RunDestruction() {
  // Destroy hooks may destroy more; keep going until nothing is queued.
  while (!destroy_queue_.empty()) {
    std::vector<ObjectId> queue;
    // Hooks add to the emptied member queue, which the next round takes, while this loop walks a
    // vector that does not change.
    queue.swap(destroy_queue_);
    std::vector<ObjectId> to_free;
    for (ObjectId id : queue) {
      Object* object = Object::Find(id);
      if (!object) continue;
      if (auto* node = dynamic_cast<Node*>(object)) {
        // Disable first: the subtree sees OnDisable, then OnDestroy, then goes.
        node->UpdateActivity(false);
        // Everything below is marked, so no hook can wake it again; destroy hooks run deepest first.
        std::vector<Component*> components;
        auto collect = [&components](auto& self, Node& n) -> void {
          n.MarkDestroying();
          for (auto& child : n.children_) self(self, *child);
          for (auto& c : n.components_) {
            c->destroying_ = true;
            components.push_back(c.get());
          }
        };
        collect(collect, *node);
        for (Component* component : components) {
          // Does nothing if the component is already off the lists; otherwise it keeps them from
          // holding a pointer to a freed object.
          OnComponentDisabled(*component);
          component->RunDestroyHook();
        }
      } else if (auto* component = dynamic_cast<Component*>(object)) {
        component->RunDisable();
        component->RunDestroyHook();
        OnComponentDisabled(*component);
      }
      to_free.push_back(id);
    }
    // Tasks owned by what goes are cancelled here, while their owners can still be read by their guards.
    RunPhase(Phase::BeforeFree);
    for (ObjectId id : to_free) {
      Object* object = Object::Find(id);
      // When a node and its descendant are both queued, freeing the node has already taken the
      // descendant.
      if (!object) continue;
      if (auto* node = dynamic_cast<Node*>(object)) {
        if (node->Parent()) {
          node->Detach();  // the returned owner deletes the subtree here
        } else {
          auto it =
              std::find_if(scenes_.begin(), scenes_.end(), [node](const auto& s) { return s.get() == node; });
          if (it != scenes_.end()) scenes_.erase(it);
          if (persistent_ == node) persistent_ = nullptr;
        }
      } else if (auto* component = dynamic_cast<Component*>(object)) {
        Node& owner = component->GetNode();
        if (owner.IsDestroying()) continue;  // goes with its node
        auto& list = owner.components_;
        auto it = std::find_if(list.begin(), list.end(),
                               [component](const auto& c) { return c.get() == component; });
        if (it != list.end()) list.erase(it);
      }
    }
  }
}

void Engine::DestroyAll() {
  // Destroy only marks and queues, so scenes_ does not change under this loop. It queues on
  // Engine::Current(), so this engine must be the current one.
  for (const auto& scene : scenes_) scene->Destroy();
  RunDestruction();
  CompactLists();
  pending_starts_.clear();
}

}  // namespace ember
