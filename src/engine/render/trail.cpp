/*
 * Keeps the recent positions of a moving head as an ageing queue and turns them into a strip of
 * quads. New points go on the back with age 0 and Update ages the stored ones by the same step, so
 * the oldest stay in front and expiry is a trim of the front. Emit changes nothing in the trail
 * and works in whatever space the positions were given in.
 */
#include "engine/render/trail.h"

#include <glm/geometric.hpp>

#include <algorithm>

namespace ember::render {

Trail::Trail(TrailSettings settings) : settings_(std::move(settings)) {
  // A strip needs two points, and a limit of 0 would make AddPoint erase from an empty vector.
  settings_.max_points = std::max<std::size_t>(settings_.max_points, 2);
  points_.reserve(settings_.max_points);
}

void Trail::AddPoint(Vec2 position) {
  if (!points_.empty() && glm::distance(points_.back().position, position) < settings_.min_distance) return;
  if (points_.size() >= settings_.max_points) points_.erase(points_.begin());
  points_.push_back({position, 0});
}

void Trail::Update(float dt) {
  for (Point& p : points_) p.age += dt;
  auto dead = std::find_if(points_.begin(), points_.end(),
                           [&](const Point& p) { return p.age < settings_.lifetime; });
  points_.erase(points_.begin(), dead);
}

void Trail::Emit(DrawList& list, SortKey key, std::uint16_t stencil) const {
  if (points_.size() < 2 || settings_.lifetime <= 0) return;
  auto life = [&](const Point& p) { return std::clamp(p.age / settings_.lifetime, 0.0f, 1.0f); };
  // Each point's offset to the strip's edge, at right angles to the path through it.
  auto side = [&](std::size_t i) {
    // An end point stands in for its missing neighbour; an inner one uses both, so (0,0), (1,0),
    // (1,1) gives the middle point the direction (1,1) and a mitred corner.
    Vec2 before = points_[i > 0 ? i - 1 : i].position;
    Vec2 after = points_[i + 1 < points_.size() ? i + 1 : i].position;
    Vec2 along = after - before;
    float length = glm::length(along);
    // Neighbours on the same spot give no direction, so a fixed one avoids dividing by zero.
    Vec2 normal = length > 0 ? Vec2(-along.y, along.x) / length : Vec2(0, 1);
    return normal * (settings_.width.At(life(points_[i])) * 0.5f);
  };
  const Box& uv = settings_.uv;
  Vec2 side_prev = side(0);
  for (std::size_t i = 0; i + 1 < points_.size(); ++i) {
    const Point& a = points_[i];
    const Point& b = points_[i + 1];
    Vec2 side_next = side(i + 1);
    float la = life(a), lb = life(b);
    Quad q;
    q.corner[0] = a.position - side_prev;
    q.corner[1] = b.position - side_next;
    q.corner[2] = b.position + side_next;
    q.corner[3] = a.position + side_prev;
    float ua = uv.min.x + (uv.max.x - uv.min.x) * la, ub = uv.min.x + (uv.max.x - uv.min.x) * lb;
    q.uv[0] = {ua, uv.max.y};
    q.uv[1] = {ub, uv.max.y};
    q.uv[2] = {ub, uv.min.y};
    q.uv[3] = {ua, uv.min.y};
    Color c = Lerp(settings_.colour.At(la), settings_.colour.At(lb), 0.5f);
    q.tint = {c.r * settings_.tint.r, c.g * settings_.tint.g, c.b * settings_.tint.b, c.a * settings_.tint.a};
    q.texture = settings_.texture;
    q.blend = settings_.blend;
    q.stencil = stencil;
    q.key = key;
    list.Add(q);
    // The next quad starts with the same offset, so the two share an edge without a gap.
    side_prev = side_next;
  }
}

}  // namespace ember::render
