// The battlefield's barrier: an authored animation or scene event slides it into place at the origin.
#pragma once

#include <string>

#include "engine/anim/tween.h"
#include "engine/core/node.h"
#include "foundation/singleton.h"

namespace emberwall {

class EnvironmentManager : public Singleton<EnvironmentManager> {
 public:
  ember::Ref<ember::Node> tfBarrier;
  float showBarrierDuration = 0.5f;          // seconds
  std::string showBarrierEase = "out-quad";  // an easing name of the engine's tweens

  // Moves the barrier to the world origin; nothing when the scene has none.
  void ShowBarrier();
  const ember::Tween& BarrierTween() const { return _tweenShowBarrier; }

  static void DescribeMore(ember::TypeInfo& info);

 private:
  ember::Tween _tweenShowBarrier;

  DESCRIBE(EnvironmentManager, ember::Component, showBarrierDuration, showBarrierEase)
};

}  // namespace emberwall
