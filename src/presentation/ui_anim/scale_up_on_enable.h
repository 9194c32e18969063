// Grows from nothing to its own scale each time it is switched on; the growth can be held and resumed.
#pragma once

#include <string>

#include "engine/anim/tween.h"
#include "engine/core/component.h"
#include "engine/core/math.h"

namespace emberwall {

class ScaleUpOnEnable final : public ember::Component {
 public:
  float duration = 0.35f;  // seconds of game time
  std::string easeTween = "out-quad";

  void SetPause(bool pause);
  // For later plays.
  void SetScaleDuration(float seconds) { duration = seconds; }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  ember::Vec2 origin_scale_{1, 1};
  ember::Tween tween_;

  DESCRIBE(ScaleUpOnEnable, ember::Component, duration, easeTween)
};

}  // namespace emberwall
