// A rectangle turned to face its direction: halfSize.x across (along the right axis), halfSize.y along the
// facing.
#pragma once

#include <array>

#include "battle/combat/shape_2d.h"

namespace emberwall {

class RectShape final : public Shape2D {
 public:
  // Takes the full size; each half is at least 0.0001.
  explicit RectShape(ember::Vec2 size, std::optional<ember::Vec2> at = std::nullopt,
                     std::optional<ember::Vec2> dir = std::nullopt);

  ember::Box GetBounds() const override;
  Kind GetKind() const override { return Kind::kRect; }
  // Local (-hx, -hy), (hx, -hy), (hx, hy), (-hx, hy), in the world.
  std::array<ember::Vec2, 4> Corners() const;
  // In the rectangle's frame, within half the size plus 0.000001.
  bool ContainsPoint(ember::Vec2 p) const;

  ember::Vec2 halfSize{0.0001f, 0.0001f};

 protected:
  bool IntersectsCircle(const CircleShape& other) const override;
  bool IntersectsRect(const RectShape& other) const override;
  bool IntersectsEllipse(const EllipseShape& other) const override;
  bool IntersectsCone(const ConeSectorShape& other) const override;
};

}  // namespace emberwall
