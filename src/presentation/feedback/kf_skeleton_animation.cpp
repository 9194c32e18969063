/*
 * Starts a clip on track 0 of a figure, either a world skeleton or a screen graphic. Both kinds
 * take their settings from a KFSkeletonPlay and the clip from its PickName(), and both give up
 * quietly when target, rig, name or clip is missing. They differ in order: the screen kind may
 * build its rig during the play.
 */
#include "presentation/feedback/kf_skeleton_animation.h"

#include "engine/anim/skeleton_instance.h"
#include "foundation/random_draw.h"

namespace emberwall {

namespace {
// Shared by both kinds, whose TargetSkeleton fields have the same name but different types.
template <typename Owner>
void DescribePlay(ember::TypeInfo& info) {
  info.fields.push_back(
      ember::detail::MakeField<&Owner::TargetSkeleton>("TargetSkeleton", /*optional=*/true));
}
}  // namespace

// A list with entries wins over AnimationName. An empty entry can be drawn too, and then no clip
// starts.
std::string KFSkeletonPlay::PickName() const {
  if (!RandomAnimations.empty())
    return RandomAnimations[static_cast<std::size_t>(
        RandomInt(0, static_cast<int>(RandomAnimations.size())))];
  return AnimationName;
}

void KF_SkeletonAnimation::DescribeMore(ember::TypeInfo& info) {
  DescribePlay<KF_SkeletonAnimation>(info);
  info.fields.push_back(ember::detail::MakeField<&KF_SkeletonAnimation::play>("play", /*optional=*/true));
}

void KF_SkeletonAnimation::CustomPlayFeedback() {
  ember::anim::Skeleton* skeleton = TargetSkeleton.Get();
  if (!FeedbackTypeAuthorized || !skeleton) return;
  // Comes before the rig and clip checks, so the figure is switched on even when no clip follows.
  if (play.ActivateOnPlay) skeleton->GetNode().SetActive(true);
  if (!skeleton->HasRig()) return;
  if (play.ResetToSetupPose) skeleton->SetToSetupPose();
  std::string name = play.PickName();
  if (name.empty()) return;
  if (play.ForceSpeed) skeleton->State().SetTimeScale(RandomReal(play.SpeedRange.x, play.SpeedRange.y));
  if (!skeleton->State().HasClip(name)) return;  // the figure refuses a clip it lacks
  skeleton->State().SetAnimation(0, name, play.Loop);
}

void KF_SkeletonGraphic::DescribeMore(ember::TypeInfo& info) {
  DescribePlay<KF_SkeletonGraphic>(info);
  info.fields.push_back(ember::detail::MakeField<&KF_SkeletonGraphic::play>("play", /*optional=*/true));
}

void KF_SkeletonGraphic::CustomPlayFeedback() {
  ember::ui::SkeletonGraphic* graphic = TargetSkeleton.Get();
  if (!FeedbackTypeAuthorized || !graphic) return;
  if (play.ActivateOnPlay) graphic->GetNode().SetActive(true);
  std::string name = play.PickName();
  if (play.ForceSpeed && graphic->HasRig())
    graphic->Instance().State().SetTimeScale(RandomReal(play.SpeedRange.x, play.SpeedRange.y));
  if (!graphic->HasRig() && !graphic->rig.empty()) graphic->SetRig(graphic->rig);  // not yet built: build it
  if (!graphic->HasRig() || name.empty() || !graphic->Instance().State().HasClip(name)) return;
  // Reached only once the clip is known to exist, so a refused play leaves the pose alone; the
  // world kind resets before it picks a name.
  if (play.ResetToSetupPose) graphic->Instance().SetToSetupPose();
  graphic->Instance().State().ClearTrack(0);
  graphic->Instance().State().SetAnimation(0, name, play.Loop);
}

}  // namespace emberwall
