// The spark of a critical-strike buff on a hero: its rig plays "passive" once at the hero and the effect
// goes back to its pool after its life time.
#pragma once

#include <cstdint>
#include <string>

#include "engine/anim/skeleton.h"
#include "presentation/cached_behaviour.h"
#include "presentation/fx/fx_plays.h"
#include "presentation/pools/pool_entry.h"
#include "presentation/ui_custom_text.h"

namespace emberwall {

class AnimatedCritBuff final : public CachedBehaviour, public IPooledObject {
 public:
  float lifeTime = 0.633f;  // seconds of game time
  ember::Ref<ember::anim::Skeleton> skeletonAnimation;
  std::string animName = "passive";

  // Without a skeleton it goes back at once.
  void Play(ember::Vec2 position);
  void ReturnToPool() override;

  FxPlays plays;

 private:
 public:
  static void DescribeMore(ember::TypeInfo& info) {
    info.fields.push_back(ember::detail::MakeField<&AnimatedCritBuff::skeletonAnimation>("skeletonAnimation",
                                                                                         /*optional=*/true));
  }
  DESCRIBE(AnimatedCritBuff, CachedBehaviour, lifeTime, animName)
};

}  // namespace emberwall
