// An enemy's death puff, drawn frame by frame: feathers for the flying enemies the template lists, bones for
// every other. At the end of its state the effect calls back whoever killed the enemy and goes back to its
// pool. It shows even while the player hides effects.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "presentation/cached_behaviour.h"
#include "presentation/pools/pool_entry.h"
#include "presentation/ui_custom_text.h"

namespace emberwall {

class AnimatedFbfEnemyDeadFx final : public CachedBehaviour, public IPooledObject {
 public:
  static constexpr const char* STR_DIE_BONE = "diebone";
  static constexpr const char* STR_DIE_FEATHER = "diefeather";
  static constexpr const char* STR_DIE_FIRE = "diefire";

  ember::Ref<ember::anim::Animator> animator;  // the first in the object or below when none is named
  std::vector<std::string> avianEnemyIds;

  void PlayAnimationDead(const std::string& id, std::function<void()> onAnimationFinishedCallback);
  // The end of the death state: the stored callback, then back to the pool.
  void OnAnimationComplete();
  void ReturnToPool() override;
  const std::string& AnimName() const { return anim_name_; }

 protected:
  void Awake() override;

 private:
  std::function<void()> on_animation_finished_;
  std::string anim_name_;

 public:
  static void DescribeMore(ember::TypeInfo& info);
  DESCRIBE(AnimatedFbfEnemyDeadFx, CachedBehaviour, avianEnemyIds)
};

}  // namespace emberwall
