// A circle sector centred on its facing: `angleDeg` is the full opening, 0 to 360. At 359.999 degrees or more
// it is a full circle; at 0.0001 or less it is empty and meets nothing of its own kind.
#pragma once

#include <vector>

#include "battle/combat/shape_2d.h"

namespace emberwall {

class ConeSectorShape final : public Shape2D {
 public:
  // A negative radius becomes 0; the angle is held to 0..360.
  ConeSectorShape(float r, float angle_deg, std::optional<ember::Vec2> at = std::nullopt,
                  std::optional<ember::Vec2> dir = std::nullopt);

  ember::Box GetBounds() const override;
  Kind GetKind() const override { return Kind::kCone; }
  bool ContainsPoint(ember::Vec2 p) const;
  // seg + 1 points along the arc from the right edge to the left; the single apex for an empty cone. The list
  // is shared by every cone and valid until the next request.
  const std::vector<ember::Vec2>& BuildArcPolyline(int seg) const;

  bool IsFull() const { return angleDeg >= 359.999f; }
  bool IsEmpty() const { return angleDeg <= 0.0001f; }
  float CosHalf() const;
  // The ends of the two straight edges: turned by +half and -half the opening.
  ember::Vec2 EdgePlus() const;
  ember::Vec2 EdgeMinus() const;

  float radius = 0;
  float angleDeg = 0;

 protected:
  bool IntersectsCircle(const CircleShape& other) const override;
  bool IntersectsRect(const RectShape& other) const override;
  bool IntersectsEllipse(const EllipseShape& other) const override;
  bool IntersectsCone(const ConeSectorShape& other) const override;

 private:
  static std::vector<ember::Vec2> _arcCache;
};

}  // namespace emberwall
