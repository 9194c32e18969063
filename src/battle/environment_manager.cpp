/*
 * Slides the barrier to the world origin with a tween, replacing one still running.
 */
#include "battle/environment_manager.h"

namespace emberwall {

void EnvironmentManager::DescribeMore(ember::TypeInfo& info) {
  info.fields.push_back(
      ember::detail::MakeField<&EnvironmentManager::tfBarrier>("tfBarrier", /*optional=*/true));
}

void EnvironmentManager::ShowBarrier() {
  if (!tfBarrier) return;
  ember::Ease ease = ember::Ease::OutQuad;
  ember::ParseEase(showBarrierEase, ease);
  // Stops an earlier slide, so two tweens never move the barrier at once.
  _tweenShowBarrier.Kill();
  // The world origin, in the barrier parent's space.
  ember::Node* parent = tfBarrier->Parent();
  // The tween works in parent space: under an unrotated, unscaled parent at (3, -2) the target is
  // (-3, 2).
  ember::Vec2 origin = parent ? parent->WorldTransform().Inverse().Apply({}) : ember::Vec2();
  _tweenShowBarrier = ember::MoveTo(*tfBarrier, origin, showBarrierDuration, ease);
  _tweenShowBarrier.Play();
}

}  // namespace emberwall
