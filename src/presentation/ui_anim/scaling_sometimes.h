// Now and then a swell: to the target scale and back, then a rest, without end while switched on.
#pragma once

#include "engine/anim/tween.h"
#include "engine/core/component.h"
#include "engine/core/math.h"

namespace emberwall {

class ScalingSometimes final : public ember::Component {
 public:
  ember::Vec2 originScale{1, 1};
  ember::Vec2 targetScale{1, 1};
  float delayPerCircle = 2;  // seconds of game time
  float scaleDurationPerCircle = 0.5f;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  ember::Tween sequence_;

  DESCRIBE(ScalingSometimes, ember::Component, originScale, targetScale, delayPerCircle,
           scaleDurationPerCircle)
};

}  // namespace emberwall
