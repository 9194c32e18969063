// One figure on the field or on a screen: a shared rig and its clips, the skin it wears, the parts its slots
// show, its animation state and the pose that state gives it this frame. It knows no node: the world's
// Skeleton component and the UI's skeleton graphic each hold one and say where it is drawn.
//
// Posing is the costly part of a figure's frame, so a figure whose state shows the same clips at the same
// moments as at its last pose (frozen, or held at the end of a clip) keeps that pose.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/animation_state.h"
#include "engine/anim/clip_data.h"
#include "engine/render/draw_list.h"

namespace ember::render {
struct Sprite;
}

namespace ember::anim {

struct RigAsset;

class SkeletonInstance {
 public:
  explicit SkeletonInstance(std::shared_ptr<const RigAsset> asset);
  ~SkeletonInstance();

  const RigData& Rig() const;
  const ClipSet& Clips() const;
  AnimationState& State() { return state_; }

  // Skins: parts of another skin hide. An empty name is the rig's default skin. Throws ContentError for a
  // skin no part names.
  const std::string& Skin() const { return skin_; }
  void SetSkin(std::string_view skin);
  // Back to the setup pose: every bone at rest and each slot on its first part (the state keeps playing
  // and poses it again on the next step).
  void SetToSetupPose();
  // Shows `part` in its slot (empty: none) until a clip switches it. Throws ContentError when the slot or the
  // part is not the rig's.
  void SetAttachment(std::string_view slot, std::string_view part);

  // Poses from the state as it is now. A frame steps State() first, then poses: a listener inside the step
  // may replace or destroy this instance, so its owner poses only if the instance is still there.
  void Pose();
  // Starts loading what the next step and pose read, for a crowd's animation loop that asks ahead: stage 0
  // the instance itself, stage 1 (once that has arrived) the buffers it points to.
  void Prefetch(int stage) const;

  // Bones. Transforms are in rig pixels, y up, the figure's origin at 0.
  int FindBone(std::string_view name) const;
  const Affine& BoneWorld(int bone) const { return pose_.world[static_cast<std::size_t>(bone)]; }
  // For a hook after posing: change a bone's local offsets, then UpdateWorld.
  BonePose& BoneLocal(int bone) {
    posed_valid_ = false;  // the caller changes it: the next pose starts afresh
    return pose_.local[static_cast<std::size_t>(bone)];
  }
  void UpdateWorld() { pose_.Compose(Rig()); }
  const anim::Pose& CurrentPose() const { return pose_; }

  // Adds the visible parts in drawing order, each through `to_space` (rig pixels to the list's space), with
  // `style`'s tint, flash, greyscale, blend, stencil and key. Sprites are looked up in the rig's atlas the
  // first time (a ContentError names a missing one).
  void Emit(render::DrawList& list, const Affine& to_space, const render::Quad& style);

 private:
  void ComputeSetupVisibility();

  std::shared_ptr<const RigAsset> asset_;
  AnimationState state_;
  std::string skin_;
  std::map<std::string, std::string, std::less<>> attachments_;  // slot -> part chosen by code
  std::vector<bool> setup_visible_;
  anim::Pose pose_;
  std::vector<AnimationState::Shown> posed_;  // what pose_ shows, while posed_valid_
  std::vector<AnimationState::Shown> shown_;  // what the state shows now
  bool posed_valid_ = false;                  // cleared by whatever changes the pose or what it is posed over
  std::vector<const render::Sprite*> sprites_;
};

}  // namespace ember::anim
