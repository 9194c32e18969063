/*
 * Moves the node a little each frame and wraps each axis on its own.
 */
#include "presentation/ui_anim/scroll_loop_infinity.h"

#include <cmath>

#include "engine/core/node.h"

namespace emberwall {

void ScrollLoopInfinity::Update() {
  ember::Node& node = GetNode();
  ember::Vec2 at = node.Position();
  float length = std::sqrt(moveDirection.x * moveDirection.x + moveDirection.y * moveDirection.y);
  // Dividing by the length makes moveSpeed alone set the pace: (3, 4) becomes (0.6, 0.8). A
  // near-zero direction is skipped to avoid dividing by zero.
  if (length > 1e-5f) at += moveDirection / length * moveSpeed * static_cast<float>(Time().delta);
  if (std::fabs(at.x) >= distanceToLoopX) at.x = 0;
  if (std::fabs(at.y) >= distanceToLoopY) at.y = 0;
  node.SetPosition(at);
}

}  // namespace emberwall
