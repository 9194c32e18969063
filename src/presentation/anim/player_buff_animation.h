// The glow over the player's side when a passive bonus takes hold: one figure with a skin for each kind of
// bonus, played by its animator's "Play" state.
#pragma once

#include <string>

#include "engine/anim/animator.h"
#include "engine/anim/skeleton.h"
#include "engine/core/component.h"
#include "engine/data/enum.h"

namespace emberwall {

EMBER_ENUM(PassiveEffectType, None = 0, Attack = 1, CountDown = 2, Crit = 3, Health = 4, Speed = 5);

class PlayerBuffAnimation final : public ember::Component {
 public:
  static constexpr const char* STR_PLAY = "Play";

  ember::Ref<ember::anim::Animator> _animator;
  ember::Ref<ember::anim::Skeleton> skeletonAnimator;
  std::string attackFx = "Effect Attack";
  std::string countDownFx = "Effect Cooldown";
  std::string critFx = "Effect Crit";
  std::string hpFx = "Effect HP";
  std::string speedFx = "Effect Speed";

  // None shows nothing; each other kind its own skin (Attack and any unknown kind the attack skin).
  void PlayAnimEffect(PassiveEffectType effectType);

  static void DescribeMore(ember::TypeInfo& info);
  DESCRIBE(PlayerBuffAnimation, ember::Component, attackFx, countDownFx, critFx, hpFx, speedFx)
};

}  // namespace emberwall
