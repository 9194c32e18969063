/*
 * Turns control points into a list of positions and walks a layout rectangle along it. The
 * follower samples its path once, in Start, so points edited later do not change a walk under way.
 * Each Step heads for the sample at currentIndex, and on arrival Advance picks the next one by the
 * loop mode. Sampling reads the tangents as they are stored; AutoTangents is a separate call that
 * rewrites them.
 */
#include "lobby/map/path_data.h"

#include <fmt/format.h>

#include <cmath>
#include <string>

#include "engine/core/error.h"
#include "engine/core/node.h"

namespace emberwall {

std::vector<ember::Vec2> PathData::GetMovePath(int samplesPerSegment) const {
  return pathType == PathType::Bezier ? GetBezierPoints(samplesPerSegment) : GetPoints();
}

std::vector<ember::Vec2> PathData::GetPoints() const {
  std::vector<ember::Vec2> out;
  out.reserve(points.size());
  for (const PathPoint& point : points) out.push_back(point.position);
  return out;
}

// The four weights add up to 1, so t = 0 gives p0, t = 1 gives p3, and t = 0.5 mixes them as 1/8,
// 3/8, 3/8, 1/8.
ember::Vec2 PathData::GetBezierPoint(ember::Vec2 p0, ember::Vec2 p1, ember::Vec2 p2, ember::Vec2 p3,
                                     float t) {
  const float u = 1 - t;
  return p0 * (u * u * u) + p1 * (3 * u * u * t) + p2 * (3 * u * t * t) + p3 * (t * t * t);
}

std::vector<ember::Vec2> PathData::GetBezierPoints(int samples) const {
  std::vector<ember::Vec2> out;
  const std::size_t count = points.size();
  // One point makes no segment, and samples is a divisor below, so either case gives an empty
  // path.
  if (count < 2 || samples <= 0) return out;
  // A closed path has one more segment, from the last point back to the first. Four points at 50
  // samples give 3 * 51 = 153 positions when open and 204 when closed.
  const std::size_t segments = isClosed ? count : count - 1;
  for (std::size_t i = 0; i < segments; ++i) {
    const PathPoint& a = points[i];
    const PathPoint& b = points[(i + 1) % count];
    // Each segment brings both its ends, so a joint appears twice.
    for (int s = 0; s <= samples; ++s) {
      const float t = static_cast<float>(s) / static_cast<float>(samples);
      out.push_back(GetBezierPoint(a.position, a.outTangent, b.inTangent, b.position, t));
    }
  }
  return out;
}

// Lays both tangents on the line between a point's neighbours. For (0,0), (100,0), (200,0) with
// ratio 0.3 the middle point gets length 100 * 0.3 = 30, so its tangents are (70,0) and (130,0).
// Points with useAutoTangent off keep theirs.
void PathData::AutoTangents() {
  const std::size_t count = points.size();
  if (count < 2) return;
  for (std::size_t i = 0; i < count; ++i) {
    PathPoint& point = points[i];
    if (!point.useAutoTangent) continue;
    std::size_t prev = i;
    std::size_t next = i;
    if (isClosed) {
      prev = (i + count - 1) % count;
      next = (i + 1) % count;
    } else {
      // An end of an open path stands in for its missing neighbour. The last point is then its own
      // next, which makes its length 0 and puts both tangents on the point.
      prev = i == 0 ? i : i - 1;
      next = i + 1 == count ? i : i + 1;
    }
    const ember::Vec2 span = points[next].position - points[prev].position;
    const float spanLength = std::hypot(span.x, span.y);
    // Neighbours that coincide give no direction; the zero vector avoids dividing by nearly
    // nothing.
    const ember::Vec2 dir = spanLength > 1e-5f ? span / spanLength : ember::Vec2{0, 0};
    const ember::Vec2 toNext = points[next].position - point.position;
    const float length = std::hypot(toNext.x, toNext.y) * tangentRatio;
    point.inTangent = point.position - dir * length;
    point.outTangent = point.position + dir * length;
  }
}

ember::Vec2 PathData::GetWorldPosition(const PathPoint& point) const {
  return GetNode().WorldTransform().Apply(point.position);
}
// Tangents are stored as positions, not as offsets from their point, so they take the same
// transform as the point itself.
ember::Vec2 PathData::GetWorldInTangent(const PathPoint& point) const {
  return GetNode().WorldTransform().Apply(point.inTangent);
}
ember::Vec2 PathData::GetWorldOutTangent(const PathPoint& point) const {
  return GetNode().WorldTransform().Apply(point.outTangent);
}

// ---- Following

void PathFollower::Start() {
  UIComponent::Start();
  rect_ = GetNode().GetComponent<ember::ui::Rect>();
  if (!rect_) {
    ember::LogError(GetNode().Path() + ": a path follower needs a layout rectangle");
    return;
  }
  if (!pathData) {
    ember::LogError("PathData is null");
    return;
  }
  // A closed path overrides the loop mode set on the follower.
  if (pathData->isClosed) loopMode = EPathLoopMode::ClosedLoop;
  pathPoints = pathData->GetMovePath(samplesPerSegment);
  ember::LogInfo(fmt::format("Path Count = {0}", pathPoints.size()));
  if (pathPoints.empty()) return;
  currentIndex = 0;
  MoveTo(pathPoints.front());
  ember::LogInfo(fmt::format("Start Pos = {0}", fmt::format("({}, {})", Here().x, Here().y)));
}

ember::Vec2 PathFollower::Here() const { return rect_ ? rect_->offset : ember::Vec2{0, 0}; }

void PathFollower::MoveTo(ember::Vec2 to) {
  if (rect_) rect_->offset = to;
}

void PathFollower::Step(float dt) {
  if (pathPoints.size() <= 1 || !rect_) return;
  const ember::Vec2 target = pathPoints[static_cast<std::size_t>(currentIndex)];
  const ember::Vec2 here = Here();
  const float left = std::hypot(target.x - here.x, target.y - here.y);
  const float step = moveSpeed * dt;
  // At speed 300 and dt 0.02 the step is 6, so with 30 left it covers a fifth of the way. A
  // distance of 0 takes the first branch and never reaches the division.
  MoveTo(left <= step ? target : here + (target - here) * (step / left));
  const ember::Vec2 now = Here();
  // At most one sample is passed per call; what is left of the step is not carried on to the next.
  if (std::hypot(target.x - now.x, target.y - now.y) <= 0.1f) Advance();
}

// With four samples Restart and ClosedLoop aim at 0 1 2 3 0, PingPong at 0 1 2 3 2 1 0, and Stop
// stays at 3. Going back to 0 only changes the target, so the rectangle walks there and does not
// jump.
void PathFollower::Advance() {
  const int last = static_cast<int>(pathPoints.size()) - 1;
  switch (loopMode) {
    case EPathLoopMode::Restart:
    case EPathLoopMode::ClosedLoop: currentIndex = currentIndex >= last ? 0 : currentIndex + 1; return;
    case EPathLoopMode::PingPong:
      if (!isReverse) {
        ++currentIndex;
        if (currentIndex >= last) isReverse = true;
      } else {
        --currentIndex;
        if (currentIndex <= 0) isReverse = false;
      }
      return;
    case EPathLoopMode::Stop:
      if (currentIndex < last) ++currentIndex;
      return;
  }
}

}  // namespace emberwall
