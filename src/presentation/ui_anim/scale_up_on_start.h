// Grows once, on its first frame, from one scale to another (a title that swells into view).
#pragma once

#include <string>

#include "engine/anim/tween.h"
#include "engine/core/component.h"
#include "engine/core/math.h"

namespace emberwall {

class ScaleUpOnStart final : public ember::Component {
 public:
  ember::Vec2 originScale{1, 1};
  ember::Vec2 targetScale{5, 5};
  float scaleDuration = 2;  // seconds of game time
  std::string ease = "linear";

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  ember::Tween tween_;

  DESCRIBE(ScaleUpOnStart, ember::Component, originScale, targetScale, scaleDuration, ease)
};

}  // namespace emberwall
