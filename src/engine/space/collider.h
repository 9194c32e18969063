// A collider is a shape on a node that the space knows: found by box and circle queries and by point picks,
// and, as a trigger, told when other colliders begin and stop touching it (a spike trap meeting an enemy,
// the wall's danger zone). Shapes are axis-aligned boxes and circles placed by the node's world transform;
// rotation is not followed.
//
// Layers: each collider is on one `layer` (0..31) and meets the layers in its `mask`; two colliders meet
// when each one's mask holds the other's layer. Contacts exist only between colliders that meet and of which
// at least one is a trigger.
//
// Contact callbacks go to the two colliders' Events and to every enabled component of the two nodes that is
// a TriggerListener, in the fixed step after the contact began, held or ended. A collider that is disabled or
// destroyed while touching others ends those contacts at once: the others are told OnTriggerExit.
#pragma once

#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/space/space_index.h"

namespace ember {

class Collider;

// Components of a node with a collider implement this to hear about its trigger contacts.
class TriggerListener {
 public:
  virtual void OnTriggerEnter(Collider& other) {}
  virtual void OnTriggerStay(Collider& other) {}
  virtual void OnTriggerExit(Collider& other) {}

 protected:
  ~TriggerListener() = default;
};

// A collider's place in the world, as of the space's last sync.
struct ColliderShape {
  Box bounds;
  Vec2 centre{0, 0};
  float radius = 0;
  bool circle = false;  // otherwise the bounds are the shape

  bool Contains(Vec2 point) const;
  bool OverlapsBox(const Box& box) const;
  bool OverlapsCircle(Vec2 centre, float radius) const;
  bool Overlaps(const ColliderShape& other) const;
};

class Collider : public Component {
 public:
  bool trigger = false;
  std::uint32_t layer = 0;
  std::uint32_t mask = ~0u;
  int pick_order = 0;  // point picks put higher first; among equals, the one added later

  Event<Collider&> on_trigger_enter;
  Event<Collider&> on_trigger_stay;
  Event<Collider&> on_trigger_exit;

  std::uint32_t LayerBit() const { return 1u << (layer & 31); }
  bool Meets(const Collider& other) const { return (mask & other.LayerBit()) && (other.mask & LayerBit()); }
  // Computed from the node's world transform now.
  virtual ColliderShape ComputeShape() const = 0;
  // As the space last saw it.
  const ColliderShape& Shape() const { return shape_; }
  bool InSpace() const { return static_cast<bool>(handle_); }

 protected:
  // A subclass that overrides these calls them.
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class Space;

  SpaceHandle handle_;
  std::uint64_t join_order_ = 0;  // when it last joined the space: contacts and answers follow it
  ColliderShape shape_;
  bool listed_trigger_ = false;

  DESCRIBE(Collider, Component, trigger, layer, mask, pick_order)
};

class BoxCollider final : public Collider {
 public:
  Vec2 size{1, 1};    // world units, scaled by the node
  Vec2 offset{0, 0};  // from the node, in its local space
  ColliderShape ComputeShape() const override;

  DESCRIBE(BoxCollider, Collider, size, offset)
};

class CircleCollider final : public Collider {
 public:
  float radius = 0.5f;  // world units, scaled by the node's larger scale
  Vec2 offset{0, 0};
  ColliderShape ComputeShape() const override;

  DESCRIBE(CircleCollider, Collider, radius, offset)
};

}  // namespace ember
