// A ribbon left behind a moving thing (an arrow, a dash): the head's recent positions, each fading over its
// life, drawn as a strip of quads whose width and colour follow the point's age.
#pragma once

#include <cstddef>
#include <vector>

#include "engine/render/curve.h"
#include "engine/render/draw_list.h"

namespace ember::render {

struct TrailSettings {
  float lifetime = 0.4f;       // seconds a point lasts
  float min_distance = 0.05f;  // a point closer than this to the newest one is not added
  std::size_t max_points = 64;
  Curve width = Curve::Line(0.2f, 0);  // over life, in the space it is drawn in (world units)
  Gradient colour;                     // over life, multiplied by tint
  Color tint = Color::White();
  TextureId texture = 0;
  Box uv{{0, 0}, {1, 1}};  // u runs from the head to the tail, v across
  Blend blend = Blend::Alpha;
};

class Trail {
 public:
  explicit Trail(TrailSettings settings);

  void AddPoint(Vec2 position);
  void Update(float dt);
  void Clear() { points_.clear(); }
  void Emit(DrawList& list, SortKey key, std::uint16_t stencil = 0) const;
  std::size_t PointCount() const { return points_.size(); }
  const TrailSettings& Settings() const { return settings_; }

 private:
  struct Point {
    Vec2 position;
    float age;
  };
  TrailSettings settings_;
  std::vector<Point> points_;  // oldest first
};

}  // namespace ember::render
