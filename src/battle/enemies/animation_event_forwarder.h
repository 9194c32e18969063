// Sits beside the clip animator of an enemy's death puff and hands the end of its clip (the event
// "OnAnimationComplete") to the puff it belongs to, which calls back whoever killed the enemy and goes back
// to its pool.
#pragma once

#include "presentation/cached_behaviour.h"

namespace emberwall {

class AnimatedFbfEnemyDeadFx;

class AnimationEventForwarder : public CachedBehaviour {
 public:
  ember::Ref<AnimatedFbfEnemyDeadFx> parentFx;  // unset: the puff this node belongs to

  void OnAnimationComplete();

  static void DescribeMore(ember::TypeInfo& info);

 protected:
  void Awake() override;

  DESCRIBE(AnimationEventForwarder, CachedBehaviour)
};

}  // namespace emberwall
