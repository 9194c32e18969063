// The wall's look as it takes hits and heals: each hit flashes and shakes the part it struck, then the whole
// wall; a heal plays the "heal" glow, whose figure is shown only while it plays.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace ember::anim {
class Skeleton;
}

namespace emberwall {

class UtilityFeedback;

class PlayerWallAnimationController final : public ember::Component {
 public:
  static constexpr const char* STR_RESTORE_HP = "heal";

  ember::Ref<ember::anim::Skeleton> skeletonAnimation;  // optional
  ember::Ref<UtilityFeedback> feedbackTakeHit;          // optional
  std::vector<ember::Ref<UtilityFeedback>> feedbacks;   // one per wall part, in the parts' order

  // The feedback of part `index` (when there is one), then the whole wall's.
  void PlayAnimationTakeHit(int index);
  void PlayAnimationRestoreHp();
  void EnableSkeletonAnimation(bool enable);
  // Times the heal glow was played.
  int HealsShown() const { return heals_shown_; }

  static void DescribeMore(ember::TypeInfo& info);

 protected:
  void Start() override;

 private:
  int heals_shown_ = 0;

  DESCRIBE(PlayerWallAnimationController, ember::Component)
};

}  // namespace emberwall
