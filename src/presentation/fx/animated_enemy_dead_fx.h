// An enemy's death puff as a rig: "die_feather" for the flying enemies the template lists, "die_bone" for
// every other. Each completion of its rig calls back and hands the effect back to its pool.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/anim/skeleton.h"
#include "presentation/cached_behaviour.h"
#include "presentation/pools/pool_entry.h"
#include "presentation/ui_custom_text.h"

namespace emberwall {

class AnimatedEnemyDeadFx final : public CachedBehaviour, public IPooledObject {
 public:
  static constexpr const char* STR_DIE_BONE = "die_bone";
  static constexpr const char* STR_DIE_FEATHER = "die_feather";
  static constexpr const char* STR_DIE_FIRE = "die_fire";

  ember::Ref<ember::anim::Skeleton> skeletonAnimation;
  std::vector<std::string> avianEnemyIds;

  void PlayAnimationDead(const std::string& id, std::function<void()> onAnimationFinishedCallback);
  void ReturnToPool() override;
  const std::string& AnimName() const { return anim_name_; }

 protected:
  void Start() override;

 private:
  std::function<void()> on_animation_finished_;
  std::string anim_name_;
  bool subscribed_ = false;

  DESCRIBE(AnimatedEnemyDeadFx, CachedBehaviour, skeletonAnimation, avianEnemyIds)
};

}  // namespace emberwall
