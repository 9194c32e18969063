// A Component is one behaviour of a node: a sprite, a button, a hero's attack. Its hooks are called by the
// frame loop in a fixed order (see Engine). The node owns it; other code holds a Ref<T>.
//
// Hooks: Awake once, the first time its node is active; OnEnable / OnDisable whenever it becomes (in)active,
// always paired; Start once, before its first Update, in a later phase than Awake so that whoever
// instantiates it can hand it data in between; Update, FixedUpdate (every 0.02 s of game time) and LateUpdate
// per frame; OnDestroy when it is destroyed, if it was ever awake.
#pragma once

#include <cstdint>

#include "engine/core/clock.h"
#include "engine/core/node.h"
#include "engine/core/object.h"
#include "engine/core/type_info.h"

namespace ember {

class Component : public Object {
 public:
  Component() = default;
  ~Component() override;

  static const TypeInfo& StaticType();
  const TypeInfo& Type() const override { return StaticType(); }

  Node& GetNode() const { return *node_; }
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool IsActiveAndEnabled() const { return enable_called_; }
  bool IsAwake() const { return awake_; }
  // How many times it has been enabled: what was started for one enabled stretch compares it.
  std::uint32_t EnableCount() const { return enable_count_; }
  // Destroys this component alone at the end of the frame.
  void Destroy();
  bool IsDestroying() const { return destroying_ || node_->IsDestroying(); }

  // Shorthands for the node's own.
  const std::string& Name() const { return node_->Name(); }
  Vec2 WorldPosition() const { return node_->WorldPosition(); }
  void SetWorldPosition(Vec2 position) { node_->SetWorldPosition(position); }
  template <typename T>
  T* GetComponent() const {
    return node_->GetComponent<T>();
  }
  // The current frame's times.
  static const FrameTime& Time();

 protected:
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update();
  virtual void FixedUpdate();
  virtual void LateUpdate();
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

 private:
  friend class Node;
  friend class Engine;

  enum Hook : std::uint8_t { kUpdate = 1, kFixedUpdate = 2, kLateUpdate = 4 };

  void RunAwake();
  void RunEnable();
  void RunDisable();
  void RunDestroyHook();

  Node* node_ = nullptr;
  bool enabled_ = true;
  bool awake_ = false;
  bool enable_called_ = false;
  bool started_ = false;
  bool destroying_ = false;
  std::uint32_t enable_count_ = 0;
  std::uint8_t missing_hooks_ = 0;  // hooks found not overridden; the engine stops calling them
  std::uint32_t list_slot_[3] = {~0u, ~0u, ~0u};
};

}  // namespace ember
