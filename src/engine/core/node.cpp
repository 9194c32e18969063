/*
 * Keeps the scene tree: a parent owns its children and components, while parent_ is a plain
 * pointer back. Activity flows down from the root through UpdateActivity, which wakes or disables
 * components as it goes. World transforms are computed when asked for and cached; a change to a
 * node's place marks its subtree dirty. Destroy only marks and queues, and the engine frees the
 * node later.
 */
#include "engine/core/node.h"

#include <algorithm>
#include <cstring>

#include "engine/core/component.h"
#include "engine/core/engine.h"

namespace ember {

Node::Node(std::string name) : name_(std::move(name)) {}

Node::~Node() {
  // Children and components go first, deepest first, while this node still exists for them to look at.
  children_.clear();
  components_.clear();
  // Balances the one count MarkDestroying added for this node.
  if (destroying_) --marked_;
}

const TypeInfo& Node::Type() const {
  static const TypeInfo type = TypeInfo::Named("Node", &TypeOf<Object>());
  return type;
}

Node& Node::AddChild(std::string name) {
  auto child = std::make_unique<Node>(std::move(name));
  Node& added = *child;
  added.parent_ = this;
  added.active_in_hierarchy_ = active_in_hierarchy_ && added.active_self_;
  children_.push_back(std::move(child));
  return added;
}

// Hands ownership to the caller, and dropping the result deletes the subtree. A root gives null.
// Activity and the cached transform are left as they were, so SetParent refreshes both.
std::unique_ptr<Node> Node::Detach() {
  if (!parent_) return nullptr;
  auto& siblings = parent_->children_;
  auto it = std::find_if(siblings.begin(), siblings.end(),
                         [this](const auto& child) { return child.get() == this; });
  std::unique_ptr<Node> self = std::move(*it);
  siblings.erase(it);
  parent_ = nullptr;
  return self;
}

void Node::SetParent(Node& parent, bool keep_world) {
  if (&parent == parent_) return;
  // Such a move would make a loop in which the node owns itself.
  if (&parent == this || parent.IsDescendantOf(*this)) {
    throw std::logic_error("cannot move " + Path() + " under its own descendant " + parent.Path());
  }
  if (!parent_) throw std::logic_error("a scene root cannot be moved: " + Path());
  // Read before Detach, while the old parent still counts.
  Affine world = WorldTransform();
  std::unique_ptr<Node> self = Detach();
  parent_ = &parent;
  parent.children_.push_back(std::move(self));
  if (keep_world) {
    Affine local = parent.WorldTransform().Inverse() * world;
    position_ = local.Translation();
    // The turned x axis gives the angle and the axis lengths give the scale: a = 0, b = 2 means 90
    // degrees and an x scale of 2.
    rotation_ = std::atan2(local.b, local.a) / kDegToRad;
    scale_ = {std::hypot(local.a, local.b), std::hypot(local.c, local.d)};
  }
  // Needed even without keep_world, since the parent has changed, and the fields above were
  // written without their setters.
  MarkTransformDirty();
  // Comes last, so that hooks it runs see the node in its new place.
  UpdateActivity(parent.active_in_hierarchy_);
}

std::size_t Node::SiblingIndex() const {
  if (!parent_) return 0;
  const auto& siblings = parent_->children_;
  return static_cast<std::size_t>(
      std::find_if(siblings.begin(), siblings.end(), [this](const auto& c) { return c.get() == this; }) -
      siblings.begin());
}

void Node::SetSiblingIndex(std::size_t index) {
  if (!parent_) return;
  auto& siblings = parent_->children_;
  std::size_t from = SiblingIndex();
  // The index is the final place: moving A to 2 in [A, B, C] gives [B, C, A]. The size is at least
  // 1, as this node is among its siblings.
  index = std::min(index, siblings.size() - 1);
  if (from == index) return;
  std::unique_ptr<Node> self = std::move(siblings[from]);
  siblings.erase(siblings.begin() + static_cast<std::ptrdiff_t>(from));
  siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(index), std::move(self));
}

// Takes one name per level and follows only the first child that matches, without going back to
// try a later child of the same name. An empty path gives this node.
Node* Node::Find(std::string_view path) const {
  const Node* node = this;
  while (!path.empty() && node) {
    std::size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    const Node* next = nullptr;
    for (const auto& child : node->children_) {
      if (child->name_ == part) {
        next = child.get();
        break;
      }
    }
    node = next;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return const_cast<Node*>(node);
}

Node* Node::FindDescendant(std::string_view name) const {
  for (const auto& child : children_) {
    if (child->name_ == name) return child.get();
    // A child's whole subtree is searched before the next sibling, so a deep match can win over a
    // later direct child.
    if (Node* found = child->FindDescendant(name)) return found;
  }
  return nullptr;
}

bool Node::IsDescendantOf(const Node& ancestor) const {
  for (const Node* node = parent_; node; node = node->parent_) {
    if (node == &ancestor) return true;
  }
  return false;
}

Node& Node::Root() {
  Node* node = this;
  while (node->parent_) node = node->parent_;
  return *node;
}

std::string Node::Path() const {
  if (!parent_) return name_;
  return parent_->Path() + "/" + name_;
}

Component& Node::AddComponent(const TypeInfo& type) {
  // The cast below relies on this check of the type.
  if (!type.IsA(Component::StaticType()) || !type.create) {
    throw std::logic_error(std::string(type.name) + " is not a component class that can be created");
  }
  std::unique_ptr<Component> component(static_cast<Component*>(type.create()));
  Component& added = *component;
  Attach(std::move(component));
  return added;
}

void Node::Attach(std::unique_ptr<Component> component) {
  // Companions named by the class or its bases are added first, so they precede this component in
  // the list and, on an active node, wake before it. AddComponent comes back here, so their own
  // companions follow too.
  for (const TypeInfo* type = &component->Type(); type; type = type->base) {
    for (const TypeInfo* companion : type->companions) {
      bool present = false;
      for (const auto& existing : components_) present = present || existing->Type().IsA(*companion);
      if (!present) AddComponent(*companion);
    }
  }
  Component& added = *component;
  added.node_ = this;
  components_.push_back(std::move(component));
  // On an inactive node nothing wakes yet; UpdateActivity does it when the node becomes active.
  if (active_in_hierarchy_) {
    added.RunAwake();
    // Checked after Awake, which may have disabled or destroyed the component or deactivated the
    // node.
    if (added.enabled_ && !added.destroying_ && active_in_hierarchy_) added.RunEnable();
  }
}

void Node::SetActive(bool active) {
  if (active_self_ == active) return;
  active_self_ = active;
  UpdateActivity(parent_ ? parent_->active_in_hierarchy_ : true);
}

void Node::UpdateActivity(bool parent_active) {
  bool active = parent_active && active_self_ && !destroying_;
  // An unchanged state ends the descent: under a node that is itself switched off, a parent's
  // change reaches nothing.
  if (active == active_in_hierarchy_) return;
  active_in_hierarchy_ = active;
  Ref<Node> self(this);
  // Hooks may add, move or destroy things; walk what is here now and re-check as we go.
  for (std::size_t i = 0; i < components_.size() && self && active_in_hierarchy_ == active; ++i) {
    Component& component = *components_[i];
    if (active) {
      component.RunAwake();
      if (component.enabled_ && !component.destroying_ && active_in_hierarchy_) component.RunEnable();
    } else {
      component.RunDisable();
    }
  }
  // If a hook flipped the activity, the nested call has already walked the subtree, and carrying
  // on would undo its result.
  if (!self || active_in_hierarchy_ != active) return;
  // Copied as Refs because hooks may change children_ or free a child. One moved elsewhere fails
  // the parent test below and is left to SetParent.
  std::vector<Ref<Node>> children;
  children.reserve(children_.size());
  for (const auto& child : children_) children.emplace_back(child.get());
  for (const Ref<Node>& child : children) {
    if (Node* node = child.Get(); node && node->parent_ == this) node->UpdateActivity(active_in_hierarchy_);
  }
}

namespace {
// The same bits: a value set again changes no transform, and its subtree need not be marked (a quarter of
// a battle's sets). Compared as bits, so that a -0 in place of a 0 still counts as a change.
template <typename T>
bool SameBits(const T& a, const T& b) {
  return std::memcmp(&a, &b, sizeof(T)) == 0;
}
}  // namespace

void Node::SetPosition(Vec2 position) {
  if (SameBits(position, position_)) return;
  position_ = position;
  MarkTransformDirty();
}

void Node::SetRotation(float degrees) {
  if (SameBits(degrees, rotation_)) return;
  rotation_ = degrees;
  MarkTransformDirty();
}

void Node::SetScale(Vec2 scale) {
  if (SameBits(scale, scale_)) return;
  scale_ = scale;
  MarkTransformDirty();
}

void Node::MarkTransformDirty() {
  if (world_dirty_) return;  // its subtree is dirty already
  world_dirty_ = true;
  for (const auto& child : children_) child->MarkTransformDirty();
}

const Affine& Node::WorldTransform() const {
  if (world_dirty_) {
    Affine local = Affine::Trs(position_, rotation_ * kDegToRad, scale_);
    // Cleans the ancestors first, so a clean node does not sit under a dirty one; the early return
    // in MarkTransformDirty depends on that.
    world_ = parent_ ? parent_->WorldTransform() * local : local;
    world_dirty_ = false;
  }
  return world_;
}

void Node::SetWorldPosition(Vec2 position) {
  // With the parent at (10, 0) and scaled by 2, world (14, 0) is stored as local (2, 0).
  SetPosition(parent_ ? parent_->WorldTransform().Inverse().Apply(position) : position);
}

void Node::MarkDestroying() {
  if (destroying_) return;
  destroying_ = true;
  ++marked_;
}

void Node::Destroy() {
  if (destroying_) return;
  // Marks this node at once, but its descendants only when RunDestruction reaches it. A second
  // Destroy queues nothing.
  MarkDestroying();
  Engine::Current().QueueDestroy(*this);
}

}  // namespace ember
