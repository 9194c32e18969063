/*
 * Plays the wall's hit feedback and its heal glow. Start hides the glow's node and adds the
 * completion handler; PlayAnimationRestoreHp shows the node, and the handler hides it again when
 * the animation ends. A heal played before Start would therefore have its glow hidden by Start.
 * References that are not set are skipped.
 */
#include "battle/wall/player_wall_animation_controller.h"

#include "engine/anim/skeleton.h"
#include "engine/core/node.h"
#include "presentation/feedback/utility_feedback.h"

namespace emberwall {

void PlayerWallAnimationController::DescribeMore(ember::TypeInfo& info) {
  info.fields.push_back(
      ember::detail::MakeField<&PlayerWallAnimationController::skeletonAnimation>("skeletonAnimation", true));
  info.fields.push_back(
      ember::detail::MakeField<&PlayerWallAnimationController::feedbackTakeHit>("feedbackTakeHit", true));
  info.fields.push_back(ember::detail::MakeField<&PlayerWallAnimationController::feedbacks>("feedbacks"));
}

void PlayerWallAnimationController::Start() {
  if (ember::anim::Skeleton* skeleton = skeletonAnimation.Get()) {
    skeleton->State().on_complete.Add(*this,
                                      [this](ember::anim::TrackEntry&) { EnableSkeletonAnimation(false); });
  }
  // Shown only while a heal plays.
  EnableSkeletonAnimation(false);
}

void PlayerWallAnimationController::PlayAnimationTakeHit(int index) {
  // An index outside the list skips only the part's own feedback; the whole wall still reacts.
  if (index >= 0 && static_cast<std::size_t>(index) < feedbacks.size()) {
    if (UtilityFeedback* part = feedbacks[static_cast<std::size_t>(index)].Get())
      part->PlayFeedbacksInstant();
  }
  if (UtilityFeedback* whole = feedbackTakeHit.Get()) whole->PlayFeedbacksInstant();
}

void PlayerWallAnimationController::PlayAnimationRestoreHp() {
  // The count goes up even when there is no skeleton to show.
  ++heals_shown_;
  ember::anim::Skeleton* skeleton = skeletonAnimation.Get();
  if (!skeleton) return;
  EnableSkeletonAnimation(true);
  skeleton->Play(STR_RESTORE_HP, false, 0);
}

void PlayerWallAnimationController::EnableSkeletonAnimation(bool enable) {
  if (ember::anim::Skeleton* skeleton = skeletonAnimation.Get()) skeleton->GetNode().SetActive(enable);
}

}  // namespace emberwall
