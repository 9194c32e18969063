// What the tree shooter and its projectiles speak: a fire rate that is waited out between shots, a shooter,
// a projectile that can be sent at a target, and whoever hears of its arrival.
#pragma once

#include "engine/async/task.h"

namespace ember {
class Node;
}

namespace emberwall {

class IFireRater {
 public:
  virtual ~IFireRater() = default;
  // Runs from the shot to the end of the recharge.
  virtual ember::Task<void> Wait() = 0;
};

class ITreeShoot {
 public:
  virtual ~ITreeShoot() = default;
  virtual void Shoot(ember::Node* target) = 0;
};

class IProjectileTarget {
 public:
  virtual ~IProjectileTarget() = default;
  virtual void JumpToTarget(ember::Node& target) = 0;
};

class IProjectileArriveHandler {
 public:
  virtual ~IProjectileArriveHandler() = default;
  virtual void OnProjectileArrived(ember::Node& projectile, int param) = 0;
};

}  // namespace emberwall
