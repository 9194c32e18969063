// The flash of an area hit: its rig plays "hit" once, already scaled by the effect service to the area, and
// the effect goes back to its pool after its life time.
#pragma once

#include <cstdint>

#include "engine/anim/skeleton.h"
#include "presentation/cached_behaviour.h"
#include "presentation/fx/fx_plays.h"
#include "presentation/pools/pool_entry.h"
#include "presentation/ui_custom_text.h"

namespace emberwall {

class AnimatedHitM7 final : public CachedBehaviour, public IPooledObject {
 public:
  static constexpr const char* STR_ANIM_HIT = "hit";

  float lifeTime = 0.333f;                              // seconds of game time
  ember::Ref<ember::anim::Skeleton> skeletonAnimation;  // the template must carry it

  void Play();
  void ReturnToPool() override;

  FxPlays plays;

 private:
  DESCRIBE(AnimatedHitM7, CachedBehaviour, lifeTime, skeletonAnimation)
};

}  // namespace emberwall
