// A circle: the hit circle of a unit, or a round area.
#pragma once

#include "battle/combat/shape_2d.h"

namespace emberwall {

class CircleShape final : public Shape2D {
 public:
  // A negative radius becomes 0.
  explicit CircleShape(float r, std::optional<ember::Vec2> at = std::nullopt);

  ember::Box GetBounds() const override;
  Kind GetKind() const override { return Kind::kCircle; }

  float radius = 0;

 protected:
  bool IntersectsCircle(const CircleShape& other) const override;
  bool IntersectsRect(const RectShape& other) const override;
  bool IntersectsEllipse(const EllipseShape& other) const override;
  bool IntersectsCone(const ConeSectorShape& other) const override;
};

}  // namespace emberwall
