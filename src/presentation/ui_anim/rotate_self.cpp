/*
 * Turns one chosen axis each frame by speed times frame time, capped at `step` degrees.
 */
#include "presentation/ui_anim/rotate_self.h"

#include <cmath>

#include "engine/core/node.h"

namespace emberwall {

void RotateSelf::Update() {
  ember::Node& node = GetNode();
  // The x and y angles live in this component; only z is read from and written to the node.
  float current[3] = {x_, y_, node.Rotation()};
  float target[3] = {x_, y_, node.Rotation()};
  float add = rotateSpeed * static_cast<float>(Time().delta);
  switch (eRotateRay) {
    case ERotateRay::RotateX: target[0] += add; break;
    case ERotateRay::RotateY: target[1] += add; break;
    case ERotateRay::RotateZ: target[2] += add; break;
    default: break;
  }
  // Towards the target along the straight line, at most `step` degrees.
  float d[3] = {target[0] - current[0], target[1] - current[1], target[2] - current[2]};
  float length = std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]);
  // The zero test keeps the division below from 0 / 0 when `step` is negative.
  if (length <= step || length == 0) {
    x_ = target[0];
    y_ = target[1];
    node.SetRotation(target[2]);
    return;
  }
  // At speed 90 and a 0.1 second frame, 9 degrees are due; a step of 5 gives k = 5/9 and turns 5.
  float k = step / length;
  x_ = current[0] + d[0] * k;
  y_ = current[1] + d[1] * k;
  node.SetRotation(current[2] + d[2] * k);
}

}  // namespace emberwall
