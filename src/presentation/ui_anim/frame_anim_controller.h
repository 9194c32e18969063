// Start, stop and rewind of a frame-by-frame animation, for a delivery that shows one while it flies.
#pragma once

#include "engine/anim/animator.h"
#include "engine/core/component.h"

namespace emberwall {

class FrameAnimController final : public ember::Component {
 public:
  ember::Ref<ember::anim::Animator> animator;

  void EnableAnimator();
  void StopAnimator();
  // Puts the current state's first frame on the object; nothing when no state plays.
  void ResetAnimator();

 public:
  static void DescribeMore(ember::TypeInfo& info) {
    info.fields.push_back(
        ember::detail::MakeField<&FrameAnimController::animator>("animator", /*optional=*/true));
  }
  DESCRIBE(FrameAnimController, ember::Component)
};

}  // namespace emberwall
