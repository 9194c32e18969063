/*
 * Tests points, boxes and circles against a collider's shape, and computes that shape from the
 * collider's node. ComputeShape turns the local size or radius and offset into world bounds, which
 * the space indexes for a coarse search; the Contains and Overlaps tests then decide exactly, on
 * squared distances. Enabling a collider adds it to the current space and disabling takes it out.
 */
#include "engine/space/collider.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/space/space.h"

namespace ember {

namespace {
float DistanceSquared(Vec2 a, Vec2 b) {
  Vec2 d = a - b;
  return d.x * d.x + d.y * d.y;
}
Vec2 Nearest(const Box& box, Vec2 point) { return glm::clamp(point, box.min, box.max); }

}  // namespace

bool ColliderShape::Contains(Vec2 point) const {
  if (circle) return DistanceSquared(point, centre) <= radius * radius;
  return bounds.Contains(point);
}

bool ColliderShape::OverlapsBox(const Box& box) const {
  // A circle's bounds reach past it at the corners: with radius 1 at the origin, a box starting at
  // (0.8, 0.8) passes here but fails the distance test, 1.28 > 1.
  if (!bounds.Overlaps(box)) return false;
  if (!circle) return true;
  return DistanceSquared(Nearest(box, centre), centre) <= radius * radius;
}

bool ColliderShape::OverlapsCircle(Vec2 other_centre, float other_radius) const {
  if (circle) {
    float reach = radius + other_radius;
    return DistanceSquared(centre, other_centre) <= reach * reach;
  }
  return DistanceSquared(Nearest(bounds, other_centre), other_centre) <= other_radius * other_radius;
}

bool ColliderShape::Overlaps(const ColliderShape& other) const {
  if (other.circle) return OverlapsCircle(other.centre, other.radius);
  return OverlapsBox(other.bounds);
}

void Collider::OnEnable() {
  // Checked before joining, since LayerBit keeps only five bits and would turn layer 32 into layer
  // 0.
  if (layer > 31) {
    throw std::invalid_argument("collider on " + GetNode().Path() + ": layer " + std::to_string(layer) +
                                " is not one of 0..31");
  }
  Space::Current().Add(*this);
}

void Collider::OnDisable() {
  if (InSpace()) Space::Current().Remove(*this);
}

ColliderShape BoxCollider::ComputeShape() const {
  const Affine& world = GetNode().WorldTransform();
  Vec2 centre = world.Apply(offset);
  // The box's extent along the world axes under the node's scale (rotation is not followed).
  Vec2 scale{std::hypot(world.a, world.b), std::hypot(world.c, world.d)};
  // Without abs a negative size would give min > max, which the index refuses.
  Vec2 half = glm::abs(size * scale) * 0.5f;
  ColliderShape shape;
  shape.bounds = {centre - half, centre + half};
  shape.centre = centre;
  return shape;
}

ColliderShape CircleCollider::ComputeShape() const {
  const Affine& world = GetNode().WorldTransform();
  Vec2 centre = world.Apply(offset);
  // A circle stays a circle under uneven scale: radius 0.5 at scale (2, 3) becomes 1.5.
  float scale = std::max(std::hypot(world.a, world.b), std::hypot(world.c, world.d));
  float r = std::abs(radius) * scale;
  ColliderShape shape;
  shape.bounds = {centre - Vec2(r), centre + Vec2(r)};
  shape.centre = centre;
  shape.radius = r;
  shape.circle = true;
  return shape;
}

}  // namespace ember
