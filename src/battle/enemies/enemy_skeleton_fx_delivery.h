// A one-shot look that an enemy ability leaves where it strikes: a rig that plays `animationName` once and
// goes back to its pool when the clip completes. A looping clip, or a delivery without a rig or a clip name,
// goes back after `fallbackReturnDelay` seconds of game time instead. Each activation counts a play, so the
// completion or delay of an earlier one never returns a later one.
#pragma once

#include <cstdint>
#include <string>

#include "battle/enemies/enemy_ability_delivery.h"
#include "engine/anim/animation_state.h"
#include "engine/async/task.h"

namespace ember::anim {
class Skeleton;
}

namespace emberwall {

class EnemySkeletonFxDelivery : public EnemyAbilityDelivery, public IPooledObject {
 public:
  ember::Ref<ember::anim::Skeleton> skeletonAnimation;  // unset: the first below this node
  std::string animationName = "hit";
  bool loop = false;
  float fallbackReturnDelay = 1;  // seconds

  void Activate() override;
  void ReturnToPool() override;
  const ember::anim::AnimationState::EntryPtr& TrackEntry() const { return _trackEntry; }

  static void DescribeMore(ember::TypeInfo& info);

 protected:
  void Awake() override;
  // True when a clip that completes took the return on itself.
  bool Play(std::uint32_t version);
  ember::Task<void> ReturnAfter(float seconds, std::uint32_t version);

  std::uint32_t _playVersion = 0;
  ember::anim::AnimationState::EntryPtr _trackEntry;
  ember::ListenerId complete_listener_{};

  DESCRIBE(EnemySkeletonFxDelivery, EnemyAbilityDelivery, animationName, loop, fallbackReturnDelay)
};

}  // namespace emberwall
