// Two convex shapes meet when the origin lies in their difference: the Gilbert-Johnson-Keerthi test on
// support functions, and the ellipse pair built on it.
#pragma once

#include "engine/core/math.h"

namespace emberwall {

class CollisionGeometryFast {
 public:
  // The farthest point of a convex shape in a direction.
  class ISupport2D {
   public:
    virtual ~ISupport2D() = default;
    virtual ember::Vec2 Support(ember::Vec2 dir) const = 0;
  };

  struct SupportEllipse final : ISupport2D {
    ember::Vec2 center{0, 0};
    ember::Vec2 right{1, 0};
    ember::Vec2 fwd{0, 1};
    float a = 0;  // along right
    float b = 0;  // along fwd
    ember::Vec2 Support(ember::Vec2 dir) const override;
  };

  // Centres, facings and semi-axes (across, along); at most `max_iters` steps.
  static bool EllipseVsEllipse(ember::Vec2 c1, ember::Vec2 f1, float rx1, float ry1, ember::Vec2 c2,
                               ember::Vec2 f2, float rx2, float ry2, int max_iters);
  // Undecided after the steps counts as meeting.
  static bool GjkIntersect(const ISupport2D& a, const ISupport2D& b, int max_iters);
};

}  // namespace emberwall
