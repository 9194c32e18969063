// Shape2D is an area on the battlefield plane for the abilities of enemies, bosses and golems and for the
// units they look for: a circle, an oriented rectangle, an oriented ellipse or a cone sector of up to 360
// degrees. The one question is Intersects(other): a bounding-box test, then one exact test per pair of
// classes, with small fixed tolerances. Single precision, degrees, counter-clockwise positive.
//
// Owners that reuse a shape write `center`, `direction` and the size fields directly, so the facing is worked
// out at every use; sizes are clamped only at construction.
#pragma once

#include <optional>

#include "engine/core/math.h"

namespace emberwall {

class CircleShape;
class RectShape;
class EllipseShape;
class ConeSectorShape;

class Shape2D {
 public:
  enum class Kind { kCircle, kRect, kEllipse, kCone };

  virtual ~Shape2D() = default;

  // The direction normalised, or (0, 1) when it has no length.
  ember::Vec2 Forward() const;
  ember::Vec2 Right() const;
  ember::Vec2 ToLocal(ember::Vec2 world) const;
  ember::Vec2 ToWorld(ember::Vec2 local) const;

  // Axis-aligned; touching boxes overlap.
  virtual ember::Box GetBounds() const = 0;
  bool Intersects(const Shape2D& other) const;
  virtual Kind GetKind() const = 0;

  ember::Vec2 center{0, 0};
  ember::Vec2 direction{0, 1};

 protected:
  Shape2D(std::optional<ember::Vec2> at, std::optional<ember::Vec2> dir);

  virtual bool IntersectsCircle(const CircleShape& other) const = 0;
  virtual bool IntersectsRect(const RectShape& other) const = 0;
  virtual bool IntersectsEllipse(const EllipseShape& other) const = 0;
  virtual bool IntersectsCone(const ConeSectorShape& other) const = 0;
};

}  // namespace emberwall
