// A Node is a thing in a scene: a screen, a button, a hero, a projectile. It has a name, a place in the tree,
// a 2D transform and components that give it behaviour. Nodes own their children; destroying a node destroys
// its subtree at the end of the frame, after disabling it.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"

namespace ember {

class Component;
class Engine;

class Node final : public Object {
 public:
  explicit Node(std::string name = "Node");
  ~Node() override;
  const TypeInfo& Type() const override;

  // Name and tree.
  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }

  Node* Parent() const { return parent_; }
  std::size_t ChildCount() const { return children_.size(); }
  Node& Child(std::size_t index) const { return *children_[index]; }
  // A new empty child, last among its siblings.
  Node& AddChild(std::string name = "Node");
  // Moves this node under `parent` (last among its children). With keep_world, the world transform stays.
  void SetParent(Node& parent, bool keep_world = false);
  std::size_t SiblingIndex() const;
  void SetSiblingIndex(std::size_t index);
  // A descendant by a path of names separated by '/', or null. "" is this node.
  Node* Find(std::string_view path) const;
  // The first descendant (depth-first, this node excluded) with the name, or null.
  Node* FindDescendant(std::string_view name) const;
  bool IsDescendantOf(const Node& ancestor) const;
  Node& Root();
  // "Scene/Canvas/Button": for messages.
  std::string Path() const;

  // Components.
  template <typename T, typename... Args>
  T& AddComponent(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& added = *component;
    Attach(std::move(component));
    return added;
  }
  // Adds a component of a described class by its type (templates use this).
  Component& AddComponent(const TypeInfo& type);
  template <typename T>
  T* GetComponent() const {
    for (const auto& component : components_) {
      if (auto* found = dynamic_cast<T*>(component.get())) return found;
    }
    return nullptr;
  }
  template <typename T>
  T* GetComponentInChildren() const {  // this node first, then depth-first
    if (T* found = GetComponent<T>()) return found;
    for (const auto& child : children_) {
      if (T* found = child->GetComponentInChildren<T>()) return found;
    }
    return nullptr;
  }
  template <typename T>
  void GetComponentsInChildren(std::vector<T*>& out) const {
    for (const auto& component : components_) {
      if (auto* found = dynamic_cast<T*>(component.get())) out.push_back(found);
    }
    for (const auto& child : children_) child->GetComponentsInChildren(out);
  }
  template <typename T>
  T* GetComponentInParent() const {  // this node first, then up
    for (const Node* node = this; node; node = node->parent_) {
      if (T* found = node->GetComponent<T>()) return found;
    }
    return nullptr;
  }
  std::size_t ComponentCount() const { return components_.size(); }
  Component& ComponentAt(std::size_t index) const { return *components_[index]; }

  // Activity.
  bool ActiveSelf() const { return active_self_; }
  bool ActiveInHierarchy() const { return active_in_hierarchy_; }
  // Switching on runs the creation hook (first time) and the enable hooks of the subtree; switching off the
  // disable hooks. Enable and disable always pair.
  void SetActive(bool active);

  // Transform, local to the parent; rotation in degrees, counter-clockwise.
  Vec2 Position() const { return position_; }
  void SetPosition(Vec2 position);
  float Rotation() const { return rotation_; }
  void SetRotation(float degrees);
  Vec2 Scale() const { return scale_; }
  void SetScale(Vec2 scale);
  const Affine& WorldTransform() const;
  Vec2 WorldPosition() const { return WorldTransform().Translation(); }
  void SetWorldPosition(Vec2 position);

  // Life.
  // Takes effect at the end of the frame: the subtree is disabled, then destroyed. Idempotent.
  void Destroy();
  // True from Destroy() on, for the node and everything below it. Between one frame's destruction and the
  // next Destroy() no node is marked, and the answer needs no walk up the tree.
  bool IsDestroying() const {
    if (marked_ == 0) return false;
    for (const Node* node = this; node; node = node->parent_) {
      if (node->destroying_) return true;
    }
    return false;
  }
  // How many nodes, in every engine, are marked for destruction and not yet gone.
  static std::size_t MarkedForDestruction() { return marked_; }

 private:
  friend class Component;
  friend class Engine;

  void Attach(std::unique_ptr<Component> component);
  void UpdateActivity(bool parent_active);
  void Awaken();
  void MarkTransformDirty();
  // Marks this node as going; only a node leaves the count, when it is deleted.
  void MarkDestroying();
  std::unique_ptr<Node> Detach();

  static inline constinit std::size_t marked_ = 0;

  std::string name_;
  Node* parent_ = nullptr;
  std::vector<std::unique_ptr<Node>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  Vec2 position_{0, 0};
  float rotation_ = 0;
  Vec2 scale_{1, 1};
  mutable Affine world_;
  mutable bool world_dirty_ = true;
  bool active_self_ = true;
  bool active_in_hierarchy_ = false;
  bool destroying_ = false;
};

}  // namespace ember
