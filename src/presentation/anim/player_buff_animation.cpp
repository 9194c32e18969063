/*
 * Turns a kind of bonus into a skin name, puts that skin on the figure and starts the animator's
 * state. The two references are independent: with one missing, the other is still used.
 */
#include "presentation/anim/player_buff_animation.h"

namespace emberwall {

void PlayerBuffAnimation::DescribeMore(ember::TypeInfo& info) {
  // Both references are registered by hand because they are optional, unlike the skin names listed
  // in DESCRIBE.
  info.fields.push_back(
      ember::detail::MakeField<&PlayerBuffAnimation::_animator>("_animator", /*optional=*/true));
  info.fields.push_back(ember::detail::MakeField<&PlayerBuffAnimation::skeletonAnimator>("skeletonAnimator",
                                                                                         /*optional=*/true));
}

void PlayerBuffAnimation::PlayAnimEffect(PassiveEffectType effectType) {
  if (effectType == PassiveEffectType::None) return;
  const std::string& skin = effectType == PassiveEffectType::CountDown ? countDownFx
                            : effectType == PassiveEffectType::Crit    ? critFx
                            : effectType == PassiveEffectType::Health  ? hpFx
                            : effectType == PassiveEffectType::Speed   ? speedFx
                                                                       : attackFx;
  // The skin goes on before the state is played, so the effect does not start in the previous
  // bonus's skin.
  if (ember::anim::Skeleton* figure = skeletonAnimator.Get()) figure->SetSkin(skin);
  if (ember::anim::Animator* animator = _animator.Get()) {
    animator->SetEnabled(true);
    animator->Play(STR_PLAY);
  }
}

}  // namespace emberwall
