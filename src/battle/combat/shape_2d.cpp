/*
 * Holds the local frame shared by the shapes and the dispatch of Intersects. After the box test,
 * the other shape's kind picks the virtual that the left-hand shape overrides. Some overrides swap
 * the operands and call Intersects again, so one class of each pair must do the real test, or the
 * two would call each other for ever.
 */
#include "battle/combat/shape_2d.h"

#include "battle/combat/circle_shape.h"
#include "battle/combat/cone_sector_shape.h"
#include "battle/combat/ellipse_shape.h"
#include "battle/combat/rect_shape.h"
#include "battle/combat/shape_math.h"

namespace emberwall {

using namespace shape_math;

Shape2D::Shape2D(std::optional<ember::Vec2> at, std::optional<ember::Vec2> dir) {
  if (at) center = *at;
  // A direction no longer than 0.0001 is ignored and the default (0, 1) stays.
  if (dir && LengthSq(*dir) > 1e-8f) direction = Normalised(*dir);
}

ember::Vec2 Shape2D::Forward() const {
  return LengthSq(direction) > 1e-12f ? Normalised(direction) : ember::Vec2(0, 1);
}

ember::Vec2 Shape2D::Right() const {
  const ember::Vec2 f = Forward();
  // A quarter turn clockwise: facing (0, 1) has its right at (1, 0).
  return {f.y, -f.x};
}

ember::Vec2 Shape2D::ToLocal(ember::Vec2 world) const {
  const ember::Vec2 d = world - center;
  return {Dot(d, Right()), Dot(d, Forward())};
}

ember::Vec2 Shape2D::ToWorld(ember::Vec2 local) const {
  return center + local.x * Right() + local.y * Forward();
}

bool Shape2D::Intersects(const Shape2D& other) const {
  if (!GetBounds().Overlaps(other.GetBounds())) return false;
  // The casts are unchecked, so GetKind must name the object's real class.
  switch (other.GetKind()) {
    case Kind::kCircle: return IntersectsCircle(static_cast<const CircleShape&>(other));
    case Kind::kRect: return IntersectsRect(static_cast<const RectShape&>(other));
    case Kind::kEllipse: return IntersectsEllipse(static_cast<const EllipseShape&>(other));
    case Kind::kCone: return IntersectsCone(static_cast<const ConeSectorShape&>(other));
  }
  return false;
}

}  // namespace emberwall
