// A boss's death burst: its rig plays "die_boss" once where the boss fell and the effect goes back to its
// pool after its life time. It shows even while the player hides effects.
#pragma once

#include <cstdint>

#include "engine/anim/skeleton.h"
#include "presentation/cached_behaviour.h"
#include "presentation/fx/fx_plays.h"
#include "presentation/pools/pool_entry.h"
#include "presentation/ui_custom_text.h"

namespace emberwall {

class AnimatedBossDeadFx final : public CachedBehaviour, public IPooledObject {
 public:
  static constexpr const char* STR_ANIM_DIE = "die_boss";

  float lifeTime = 1.6f;                                // seconds of game time
  ember::Ref<ember::anim::Skeleton> skeletonAnimation;  // the template must carry it

  void Play();
  void ReturnToPool() override;

  FxPlays plays;

 private:
  DESCRIBE(AnimatedBossDeadFx, CachedBehaviour, lifeTime, skeletonAnimation)
};

}  // namespace emberwall
