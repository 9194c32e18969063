// An ellipse turned to face its direction: radiusX is the semi-axis across, radiusY along the facing (semi-
// axes, unlike the full sizes of the circle hit tests).
#pragma once

#include <vector>

#include "battle/combat/shape_2d.h"

namespace emberwall {

class EllipseShape final : public Shape2D {
 public:
  // Each radius at least 0.0001.
  EllipseShape(float rx, float ry, std::optional<ember::Vec2> at = std::nullopt,
               std::optional<ember::Vec2> dir = std::nullopt);

  ember::Box GetBounds() const override;
  Kind GetKind() const override { return Kind::kEllipse; }
  // max(segments, 8) + 1 points round the outline, the last equal to the first. The list is shared by every
  // ellipse and valid until the next request.
  const std::vector<ember::Vec2>& GetPolyline(int segments) const;
  // (x / rx)^2 + (y / ry)^2 in the ellipse's frame is at most `bound`.
  bool ContainsPoint(ember::Vec2 p, float bound) const;

  float radiusX = 0.0001f;
  float radiusY = 0.0001f;

 protected:
  bool IntersectsCircle(const CircleShape& other) const override;
  bool IntersectsRect(const RectShape& other) const override;
  bool IntersectsEllipse(const EllipseShape& other) const override;
  bool IntersectsCone(const ConeSectorShape& other) const override;

 private:
  static std::vector<ember::Vec2> _polyCache;
};

}  // namespace emberwall
