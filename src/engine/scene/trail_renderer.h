// A ribbon behind a moving node (an arrow, a dash): it records the node's position after the frame's
// movement and animation, fades each point over its life, and starts empty whenever it is switched on, so
// a pooled projectile never drags the ribbon of its last flight. A world-space ribbon stays where it was
// drawn; a local one is kept in the parent's space and moves with it (a sword swing on a walking hero).
#pragma once

#include <memory>
#include <string>

#include "engine/scene/world_draw.h"

namespace ember::render {
class Trail;
}

namespace ember::scene {

class TrailRenderer final : public WorldRenderer {
 public:
  TrailRenderer();
  ~TrailRenderer() override;

  std::string atlas, sprite;   // empty sprite: a flat ribbon
  float lifetime = 0.4f;       // seconds a point lasts
  float min_distance = 0.05f;  // units between points
  int max_points = 64;
  float width_start = 0.2f, width_end = 0;  // units, head to tail
  Color colour_start = Color::White(), colour_end = Color::White().WithAlpha(0);
  bool additive = false;
  bool emitting = true;  // false: no new points; the old ones fade
  bool world_space = true;

  void Clear();
  std::size_t PointCount() const;
  void Draw(render::DrawList& list) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

 private:
  void Build();
  Vec2 Here() const;
  Affine ToWorld() const;

  std::unique_ptr<render::Trail> trail_;
  std::unique_ptr<render::DrawList> local_;  // a local ribbon's quads before they go to the world

  DESCRIBE(TrailRenderer, WorldRenderer, atlas, sprite, lifetime, min_distance, max_points, width_start,
           width_end, colour_start, colour_end, additive, emitting, world_space)
};

}  // namespace ember::scene
