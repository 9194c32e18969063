// A screen figure that appears, loops and disappears: PlayAppearAnim plays the appear animation, whose end
// starts the loop; the disappear animation's end, or its length waited out, switches the object off.
#pragma once

#include <string>

#include "engine/async/task.h"
#include "engine/core/component.h"
#include "engine/ui/skeleton_graphic.h"

namespace emberwall {

class UIRigController final : public ember::Component {
 public:
  std::string appearAnim, loopAnim, disappearAnim;  // clip names
  ember::Ref<ember::ui::SkeletonGraphic> skeletonAnimation;

  void PlayAppearAnim();
  // Plays the disappear animation, waits its length in game time and switches the object off.
  ember::Task<void> PlayDisappearAnimCoroutine();

 protected:
  void Start() override;

 private:
  bool listening_ = false;

  DESCRIBE(UIRigController, ember::Component, appearAnim, loopAnim, disappearAnim, skeletonAnimation)
};

}  // namespace emberwall
