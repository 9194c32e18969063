// A path drawn on a screen: control points joined straight or by cubic Bezier curves, with tangents that
// can follow their neighbours by themselves, sampled into the points a follower walks. The follower moves a
// rectangle along the samples at a steady speed, looping as it is told.
#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/data/enum.h"
#include "engine/ui/rect.h"
#include "presentation/cached_behaviour.h"
#include "presentation/ui_custom_text.h"

namespace emberwall {

EMBER_ENUM(PathType, Straight = 0, Bezier = 1)
EMBER_ENUM(EPathLoopMode, Restart = 0, PingPong = 1, ClosedLoop = 2, Stop = 3)

struct PathPoint {
  PathPoint() = default;
  explicit PathPoint(ember::Vec2 at)
      : position(at), inTangent(at + ember::Vec2{-50, 0}), outTangent(at + ember::Vec2{50, 0}) {}

  ember::Vec2 position{0, 0};
  ember::Vec2 inTangent{0, 0};
  ember::Vec2 outTangent{0, 0};
  bool useAutoTangent = true;

  DESCRIBE(PathPoint, void, position, inTangent, outTangent, useAutoTangent)
};

class PathData : public UIComponent {
 public:
  bool isClosed = false;
  ember::Color lineColor{1, 0.92156863f, 0.015686275f, 1};
  ember::Color pointColor{1, 0, 0, 1};
  float pointSize = 10;
  bool autoTangents = true;
  float tangentRatio = 0.3f;
  PathType pathType = PathType::Straight;
  std::vector<PathPoint> points;

  // In the component's local space: the positions for a straight path, the curve's samples for a Bezier one.
  std::vector<ember::Vec2> GetMovePath(int samplesPerSegment) const;
  std::vector<ember::Vec2> GetPoints() const;
  std::vector<ember::Vec2> GetBezierPoints(int samplesPerSegment) const;
  static ember::Vec2 GetBezierPoint(ember::Vec2 p0, ember::Vec2 p1, ember::Vec2 p2, ember::Vec2 p3, float t);
  void AutoTangents();
  ember::Vec2 GetWorldPosition(const PathPoint& point) const;
  ember::Vec2 GetWorldInTangent(const PathPoint& point) const;
  ember::Vec2 GetWorldOutTangent(const PathPoint& point) const;

  DESCRIBE(PathData, UIComponent, isClosed, lineColor, pointColor, pointSize, autoTangents, tangentRatio,
           pathType, points)
};

class PathFollower : public UIComponent {
 public:
  ember::Ref<PathData> pathData;
  int samplesPerSegment = 50;
  float moveSpeed = 300;  // units a second in the parent's space
  EPathLoopMode loopMode = EPathLoopMode::Restart;

  const std::vector<ember::Vec2>& PathPoints() const { return pathPoints; }
  int CurrentIndex() const { return currentIndex; }
  // One frame's walk.
  void Step(float dt);

  DESCRIBE(PathFollower, UIComponent, pathData, samplesPerSegment, moveSpeed, loopMode)

 protected:
  void Start() override;
  void Update() override { Step(DeltaTime()); }

 private:
  void Advance();
  ember::Vec2 Here() const;
  void MoveTo(ember::Vec2 to);

  std::vector<ember::Vec2> pathPoints;
  int currentIndex = 0;
  bool isReverse = false;
  ember::Ref<ember::ui::Rect> rect_;
};

}  // namespace emberwall
