// The elder tree's stunning ultimate on the field: a rig that rises ("start"), holds ("loop") for the time
// the caller gives and sinks ("end"), then goes back to its pool. Played again meanwhile, it starts over and
// only the latest play ends it.
#pragma once

#include <cstdint>

#include "engine/anim/skeleton.h"
#include "presentation/cached_behaviour.h"
#include "presentation/fx/fx_plays.h"
#include "presentation/pools/pool_entry.h"
#include "presentation/ui_custom_text.h"

namespace emberwall {

class AnimatedElderTreeUlt final : public CachedBehaviour, public IPooledObject {
 public:
  static constexpr const char* STR_ANIM_START = "start";
  static constexpr const char* STR_ANIM_LOOP = "loop";
  static constexpr const char* STR_ANIM_END = "end";

  ember::Ref<ember::anim::Skeleton> skeletonAnimation;

  // Holds the loop for `lifeTime` seconds of game time (no minimum). Without a skeleton it goes back at once.
  void Play(ember::Vec2 position, float lifeTime);
  void ReturnToPool() override;

 private:
  ember::Task<void> Run(double life_time, std::uint64_t play);
  FxPlays plays;  // each play and each release moves it on, so an older routine lets go

 public:
  static void DescribeMore(ember::TypeInfo& info) {
    info.fields.push_back(ember::detail::MakeField<&AnimatedElderTreeUlt::skeletonAnimation>(
        "skeletonAnimation", /*optional=*/true));
  }
  DESCRIBE(AnimatedElderTreeUlt, CachedBehaviour)
};

}  // namespace emberwall
