/*
 * Runs a component's hooks and keeps the flags that stop a transition from happening twice.
 * Waking, enabling and disabling set their flag before calling the hook, so a hook that re-enters
 * finds the change already made. The engine hears of an enable or disable before the hook runs,
 * and an exception from a hook is reported rather than passed on.
 */
#include "engine/core/component.h"

#include <string>

#include "engine/core/engine.h"

namespace ember {

namespace {
template <typename F>
void CallHook(Component& component, const char* hook, F&& body) {
  try {
    body();
  } catch (...) {
    std::string where =
        std::string(hook) + " of " + std::string(component.Type().name) + " on " + component.GetNode().Path();
    ReportCurrentException(where);
  }
}
}  // namespace

Component::~Component() = default;

const TypeInfo& Component::StaticType() {
  static const TypeInfo type = TypeInfo::Named("Component", &TypeOf<Object>());
  return type;
}

const FrameTime& Component::Time() { return Engine::Current().Time(); }

// Runs when a subclass has no override; an override that calls it marks its own hook as missing.
void Component::Update() { missing_hooks_ |= kUpdate; }
void Component::FixedUpdate() { missing_hooks_ |= kFixedUpdate; }
void Component::LateUpdate() { missing_hooks_ |= kLateUpdate; }

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  // Under an inactive node only the wish is stored; no hook runs.
  if (!node_->ActiveInHierarchy()) return;
  if (enabled) {
    RunAwake();
    // Awake may itself have disabled or destroyed the component.
    if (enabled_ && !destroying_) RunEnable();
  } else {
    RunDisable();
  }
}

void Component::Destroy() {
  if (destroying_) return;
  destroying_ = true;
  Engine::Current().QueueDestroy(*this);
}

void Component::RunAwake() {
  if (awake_) return;
  awake_ = true;
  CallHook(*this, "Awake", [this] { Awake(); });
}

void Component::RunEnable() {
  if (enable_called_) return;
  enable_called_ = true;
  ++enable_count_;
  Engine::Current().OnComponentEnabled(*this);
  CallHook(*this, "OnEnable", [this] { OnEnable(); });
}

void Component::RunDisable() {
  if (!enable_called_) return;
  enable_called_ = false;
  Engine::Current().OnComponentDisabled(*this);
  CallHook(*this, "OnDisable", [this] { OnDisable(); });
}

void Component::RunDestroyHook() {
  if (!awake_) return;
  CallHook(*this, "OnDestroy", [this] { OnDestroy(); });
}

}  // namespace ember
