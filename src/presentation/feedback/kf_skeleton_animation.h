// Feedback kinds that play a clip on a figure, in the world or in a screen: a named clip or one of a list
// at random, optionally switching the figure on, putting it in its setup pose first, and giving it a
// random speed. Its duration is what the author declares, times the time multiplier.
#pragma once

#include <string>
#include <vector>

#include "engine/anim/skeleton.h"
#include "engine/core/math.h"
#include "engine/ui/skeleton_graphic.h"
#include "presentation/feedback/k_feedback.h"

namespace emberwall {

struct KFSkeletonPlay {
  std::string AnimationName;
  std::vector<std::string> RandomAnimations;
  bool ActivateOnPlay = false;
  bool Loop = false;
  bool ResetToSetupPose = false;
  bool ForceSpeed = false;
  ember::Vec2 SpeedRange{1, 1};
  float DeclaredDuration = 0;

  // The clip to play: a random one of the list when it has any; empty ends the play.
  std::string PickName() const;

  DESCRIBE(KFSkeletonPlay, void, AnimationName, RandomAnimations, ActivateOnPlay, Loop, ResetToSetupPose,
           ForceSpeed, SpeedRange, DeclaredDuration)
};

class KF_SkeletonAnimation final : public KFeedback {
 public:
  static inline bool FeedbackTypeAuthorized = true;
  ember::Ref<ember::anim::Skeleton> TargetSkeleton;
  KFSkeletonPlay play;

  float FeedbackDuration() const override { return play.DeclaredDuration * timeMultiplier; }
  void SetFeedbackDuration(float seconds) override { play.DeclaredDuration = seconds; }

 protected:
  void CustomPlayFeedback() override;

 public:
  static void DescribeMore(ember::TypeInfo& info);
  DESCRIBE(KF_SkeletonAnimation, KFeedback)
};

class KF_SkeletonGraphic final : public KFeedback {
 public:
  static inline bool FeedbackTypeAuthorized = true;
  ember::Ref<ember::ui::SkeletonGraphic> TargetSkeleton;
  KFSkeletonPlay play;

  float FeedbackDuration() const override { return play.DeclaredDuration * timeMultiplier; }
  void SetFeedbackDuration(float seconds) override { play.DeclaredDuration = seconds; }

 protected:
  void CustomPlayFeedback() override;

 public:
  static void DescribeMore(ember::TypeInfo& info);
  DESCRIBE(KF_SkeletonGraphic, KFeedback)
};

}  // namespace emberwall
