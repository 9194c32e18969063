// The exact hit tests that deliveries run once a box query of the battlefield's spatial index has narrowed
// their candidates: does a unit's hit circle touch the delivery's shape? A circle, an axis-aligned rectangle
// or ellipse (full sizes), a cone, a ring sector and a rotated rectangle; touching the boundary is a hit.
// Angles are degrees, full opening angles, on the battlefield plane in world units.
//
// The ellipse test is a cheap approximation: the circle is scaled by the ellipse's smaller semi-axis, so a
// unit inside a long, thin ellipse is reached a little further out along the long axis.
#pragma once

#include "engine/core/math.h"

namespace emberwall {

class CollisionGeometry {
 public:
  static bool CircleVsCircle(ember::Vec2 center_a, float radius_a, ember::Vec2 center_b, float radius_b);
  static bool CircleVsRect(ember::Vec2 circle_center, float radius, ember::Vec2 rect_center,
                           ember::Vec2 rect_size);
  // The approximate test ((x - cx) / a)^2 + ((y - cy) / b)^2 <= (1 + radius / min(a, b))^2 of full size
  // `ellipse_size`; an ellipse without width or height meets nothing.
  static bool CircleVsEllipse(ember::Vec2 circle_center, float radius, ember::Vec2 ellipse_center,
                              ember::Vec2 ellipse_size);
  // A zero direction hits every circle within reach.
  static bool CircleVsCone(ember::Vec2 circle_center, float circle_radius, ember::Vec2 cone_origin,
                           float cone_radius, float cone_angle_deg, ember::Vec2 cone_direction);
  // The radii may come in either order; a zero direction faces +x; 360 degrees or more is a full ring.
  static bool CircleVsArcSector(ember::Vec2 circle_center, float circle_radius, ember::Vec2 arc_origin,
                                float inner_radius, float outer_radius, float arc_angle_deg,
                                ember::Vec2 arc_direction);
  // The rectangle turned counter-clockwise by its angle about its centre.
  static bool CircleVsOrientedRect(ember::Vec2 circle_center, float radius, ember::Vec2 rect_center,
                                   ember::Vec2 rect_size, float rect_angle_deg);
};

}  // namespace emberwall
