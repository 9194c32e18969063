// The controller of a figure drawn in a screen (a hero in the collection, a boss on its banner): the same
// rules as the world's controller, on a skeleton graphic.
#pragma once

#include "engine/ui/skeleton_graphic.h"
#include "presentation/anim/rig_animation_controller_base.h"

namespace emberwall {

class RigSkeletonGraphicUIController final : public RigAnimationControllerBase {
 public:
  ember::Ref<ember::ui::SkeletonGraphic> skeletonGraphic;

  void SetAnimation(const std::string& animationRef, bool loop, bool forcePlay, float timeScale,
                    std::function<void()> onAnimComplete) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  ember::ListenerId complete_listener_{}, event_listener_{};
  ember::Ref<ember::ui::SkeletonGraphic> listened_;

  DESCRIBE(RigSkeletonGraphicUIController, RigAnimationControllerBase, skeletonGraphic)
};

}  // namespace emberwall
