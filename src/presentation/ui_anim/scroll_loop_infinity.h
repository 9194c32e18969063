// A backdrop that scrolls without end: it moves along its direction and jumps back to 0 on an axis once it
// has gone that axis's loop distance, so two copies side by side look endless.
#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace emberwall {

class ScrollLoopInfinity final : public ember::Component {
 public:
  float moveSpeed = 0;  // local units a second
  ember::Vec2 moveDirection{0, 0};
  float distanceToLoopX = 0;
  float distanceToLoopY = 0;

 protected:
  void Update() override;

  DESCRIBE(ScrollLoopInfinity, ember::Component, moveSpeed, moveDirection, distanceToLoopX, distanceToLoopY)
};

}  // namespace emberwall
