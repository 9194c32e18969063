// A graphic that fades in from nothing to its authored alpha each time it is switched on.
#pragma once

#include "engine/anim/tween.h"
#include "engine/core/component.h"

namespace emberwall {

class FadeInOnEnable final : public ember::Component {
 public:
  float fadeDuration = 0.35f;  // seconds of game time

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  ember::Tween fade_;
  float origin_alpha_ = 1;

  DESCRIBE(FadeInOnEnable, ember::Component, fadeDuration)
};

}  // namespace emberwall
