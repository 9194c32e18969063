/*
 * Gives a circle its bounding box and its overlap tests, computing circle against circle here and
 * handing other pairs to the other shape, so each such formula exists once.
 */
#include "battle/combat/circle_shape.h"

#include <algorithm>

#include "battle/combat/cone_sector_shape.h"
#include "battle/combat/ellipse_shape.h"
#include "battle/combat/rect_shape.h"
#include "battle/combat/shape_math.h"

namespace emberwall {

CircleShape::CircleShape(float r, std::optional<ember::Vec2> at)
    : Shape2D(at, std::nullopt), radius(std::max(r, 0.0f)) {}

ember::Box CircleShape::GetBounds() const {
  return {center - ember::Vec2(radius), center + ember::Vec2(radius)};
}

bool CircleShape::IntersectsCircle(const CircleShape& other) const {
  const float reach = radius + other.radius;
  // Squared lengths avoid a root. Radii 2 and 3 with centres (3, 4) apart give 25 <= 25, so
  // touching counts.
  return shape_math::LengthSq(center - other.center) <= reach * reach;
}

// The rectangle, the ellipse and the cone own their pairs with a circle.
bool CircleShape::IntersectsRect(const RectShape& other) const { return other.Intersects(*this); }
bool CircleShape::IntersectsEllipse(const EllipseShape& other) const { return other.Intersects(*this); }
bool CircleShape::IntersectsCone(const ConeSectorShape& other) const { return other.Intersects(*this); }

}  // namespace emberwall
