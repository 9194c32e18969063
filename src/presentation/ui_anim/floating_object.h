// A thing that bobs up and down without end (a reward chest, a pointer hand): from its place raised by
// posYMin up by posYMax and back, in game time.
#pragma once

#include "engine/anim/tween.h"
#include "engine/core/component.h"

namespace emberwall {

class FloatingObject final : public ember::Component {
 public:
  float posYMin = 0;  // world units
  float posYMax = 0.2f;
  float floatingDuration = 1;  // seconds of one way

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  static constexpr float kUnread = -0.1f;  // the origin is read when it still holds this
  ember::Tween move_;
  float origin_pos_y_ = kUnread;

  DESCRIBE(FloatingObject, ember::Component, posYMin, posYMax, floatingDuration)
};

}  // namespace emberwall
