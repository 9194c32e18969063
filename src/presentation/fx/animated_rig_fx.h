// A pooled skeleton effect of several variants (a boss's tree ultimate, a blocked attack), each a rig on a
// child of its own: playing a variant shows its rig, runs its "start" once, loops "loop" for the effect's
// life and closes with "end", then the effect hands itself back to its pool. A second play restarts it, and
// only the latest play ends the effect; destroyed meanwhile, it does nothing more.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/anim/skeleton.h"
#include "engine/data/enum.h"
#include "presentation/cached_behaviour.h"
#include "presentation/fx/fx_plays.h"
#include "presentation/pools/pool_entry.h"
#include "presentation/ui_custom_text.h"

namespace emberwall {

EMBER_ENUM(ERigFxType, ElderTreeUlt = 0, BlockAttack = 1)

struct RigFxData {
  ERigFxType type = ERigFxType::ElderTreeUlt;
  // The path of the variant's rig from the effect's node (a child of its own); empty for none. Paths, as
  // a record's references are not read from data; the effect finds them when it wakes.
  std::string skeletonAnimation;
  std::string animStart = "start";
  bool hasLoop = true;
  std::string animLoop = "loop";
  bool hasEnd = true;
  std::string animEnd = "end";
  ember::Ref<ember::anim::Skeleton> skeleton;  // found from the path

  DESCRIBE(RigFxData, void, type, skeletonAnimation, animStart, hasLoop, animLoop, hasEnd, animEnd)
};

class AnimatedRigFx final : public CachedBehaviour, public IPooledObject {
 public:
  std::vector<RigFxData> rigFxDatas;

  // Shows the variants of `type` (the last in the list is animated and timed) for `lifeTime` seconds of
  // game time, or 1 s when it is not above 0, before the end animation. No variant of the type: the effect
  // goes back at once.
  void Play(ember::Vec2 position, ERigFxType type, float lifeTime);
  void ReturnToPool() override;
  // The variant being played, or null.
  const RigFxData* Current() const;

 protected:
  void Awake() override;

 private:
  ember::Task<void> Run(std::size_t variant, double duration, std::uint64_t play);

  int current_fx_ = -1;
  FxPlays plays;  // each play and each release moves it on, so an older routine lets go

  DESCRIBE(AnimatedRigFx, CachedBehaviour, rigFxDatas)
};

}  // namespace emberwall
