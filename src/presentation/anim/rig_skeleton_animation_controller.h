// The controller of a figure in the world: plays on its skeleton and hears its ends and events while it is
// switched on. A figure's own animator (heroes, enemies) derives from it.
#pragma once

#include "engine/anim/skeleton.h"
#include "presentation/anim/rig_animation_controller_base.h"

namespace emberwall {

class RigSkeletonAnimationController : public RigAnimationControllerBase {
 public:
  ember::Ref<ember::anim::Skeleton> skeletonAnimation;

  void SetAnimation(const std::string& animationRef, bool loop, bool forcePlay, float timeScale,
                    std::function<void()> onAnimComplete) override;
  // Stops or resumes the figure's animation and drawing.
  void EnableAnimation(bool enable);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  ember::ListenerId complete_listener_{}, event_listener_{};
  ember::Ref<ember::anim::Skeleton> listened_;

  DESCRIBE(RigSkeletonAnimationController, RigAnimationControllerBase, skeletonAnimation)
};

}  // namespace emberwall
