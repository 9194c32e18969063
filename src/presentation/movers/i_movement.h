// The movement strategies that a MovementController ticks: plain objects that move one node along a
// scripted path by the frame time, instead of physics. Positions are world units in the battlefield.
#pragma once

#include "engine/core/math.h"

namespace ember {
class Node;
}

namespace emberwall {

class IMovement {
 public:
  virtual ~IMovement() = default;
  // Seconds of scaled game time since the last tick.
  virtual void Tick(float deltaTime) = 0;
  virtual void Pause() = 0;
  virtual void Resume() = 0;
};

class IMovementByDirection {
 public:
  virtual ~IMovementByDirection() = default;
  virtual void Init(ember::Node& transform, float speed, ember::Vec2 direction) = 0;
};

// For movers that follow a moving target; none of the game's movers does yet.
class IMovementByTarget {
 public:
  virtual ~IMovementByTarget() = default;
  virtual void Init(ember::Node& transform, float speed, ember::Node& target) = 0;
};

}  // namespace emberwall
