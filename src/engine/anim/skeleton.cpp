/*
 * Ties a SkeletonInstance to a node: loads its rig, steps its animation state, poses it and draws
 * it. SetRig builds the instance, called by code or by Awake; while the component is enabled,
 * AnimationSystem calls Advance, and Draw emits the pose that is then in place. Listeners run
 * inside the step and may swap the rig or destroy the figure, so Advance looks again at what is
 * left before it poses.
 */
#include "engine/anim/skeleton.h"

#include "engine/anim/animation_system.h"
#include "engine/anim/rig_library.h"
#include "engine/anim/skeleton_instance.h"
#include "engine/core/engine.h"

namespace ember::anim {

Skeleton::Skeleton() = default;
Skeleton::~Skeleton() = default;

void Skeleton::SetRig(std::string_view name) {
  // Built before anything is changed, so a rig that fails to load throws and leaves the old one
  // playing.
  auto instance = std::make_unique<SkeletonInstance>(RigLibrary::Current().Get(name));
  rig = std::string(name);
  // While the old state is dispatching, its own functions are still on the stack, and the
  // assignment below would destroy it under them. It is parked instead, and Advance frees it once
  // Update has returned.
  if (instance_ && instance_->State().Dispatching()) retired_ = std::move(instance_);
  instance_ = std::move(instance);
  // A listener that destroys the figure or loads another rig stops the rest of that step's notifications.
  Ref<Skeleton> self(*this);
  AnimationState* state = &instance_->State();
  // `self` is tested first because a destroyed figure has no instance_ to read. `state` serves
  // only as an address to compare: a different one in instance_ means that the rig was replaced.
  state->SetHaltWhen([self, state] {
    return !self || self->IsDestroying() || !self->instance_ || &self->instance_->State() != state;
  });
  // A skin chosen earlier carries over to the new rig, and SetSkin throws if none of its parts
  // names that skin.
  if (!skin.empty()) instance_->SetSkin(skin);
  instance_->Pose();
}

SkeletonInstance& Skeleton::Instance() {
  if (!instance_) throw ContentError("skeleton on " + GetNode().Path() + " has no rig");
  return *instance_;
}

AnimationState& Skeleton::State() { return Instance().State(); }

AnimationState::EntryPtr Skeleton::Play(std::string_view clip, bool loop_clip, int track) {
  return State().SetAnimation(track, clip, loop_clip);
}

AnimationState::EntryPtr Skeleton::Queue(std::string_view clip, bool loop_clip, float delay, int track) {
  return State().AddAnimation(track, clip, loop_clip, delay);
}

void Skeleton::SetSkin(std::string_view name) {
  skin = std::string(name);
  if (instance_) instance_->SetSkin(name);
}

void Skeleton::SetToSetupPose() { Instance().SetToSetupPose(); }

void Skeleton::SetAttachment(std::string_view slot, std::string_view part) {
  Instance().SetAttachment(slot, part);
}

int Skeleton::FindBone(std::string_view name) const { return instance_ ? instance_->FindBone(name) : -1; }

Affine Skeleton::ToWorld() const {
  // The flip is applied in rig space, before the node's transform, so it mirrors the figure about
  // its own origin. On a node at the world's origin, unturned and unscaled, a point 128 pixels to
  // the right lands at x = 2, or at -2 when flipped.
  Vec2 flip{flip_x ? -1.0f : 1.0f, 1.0f};
  return GetNode().WorldTransform() * Affine::Scale(flip / kPixelsPerUnit);
}

Vec2 Skeleton::BoneWorldPosition(std::string_view name) const {
  int bone = FindBone(name);
  if (bone < 0)
    throw ContentError("skeleton on " + GetNode().Path() + ": rig '" + rig + "' has no bone '" +
                       std::string(name) + "'");
  return ToWorld().Apply(instance_->BoneWorld(bone).Translation());
}

void Skeleton::Awake() {
  // An instance made by an earlier SetRig is kept, so code may choose the rig before the figure
  // wakes.
  if (!instance_ && !rig.empty()) SetRig(rig);
  if (instance_ && !animation.empty()) {
    instance_->State().SetAnimation(0, animation, loop);
    // SetRig posed before this clip was set; without a second pose the figure would show that
    // earlier one until its first step.
    instance_->Pose();
  }
}

void Skeleton::OnEnable() {
  WorldRenderer::OnEnable();
  AnimationSystem::Current().Add(
      *this,
      [](Component& component, const FrameTime& time) {
        auto& skeleton = static_cast<Skeleton&>(component);
        skeleton.Advance(skeleton.realtime ? time.unscaled_delta : time.delta);
      },
      [](const Component& component, int stage) {
        if (const SkeletonInstance* instance = static_cast<const Skeleton&>(component).instance_.get())
          instance->Prefetch(stage);
      });
}

void Skeleton::OnDisable() {
  WorldRenderer::OnDisable();
  AnimationSystem::Current().Remove(*this);
}

void Skeleton::Advance(double dt) {
  if (!instance_) return;
  // Copied at each step, so a change to the field takes effect on the next one, and a scale set
  // directly on the state is overwritten.
  instance_->State().SetTimeScale(time_scale);
  instance_->State().Update(dt);  // its listeners may load another rig or destroy the figure
  retired_.reset();
  if (!instance_ || IsDestroying()) return;
  instance_->Pose();
  on_posed(*this);
}

void Skeleton::Draw(render::DrawList& list) {
  if (!instance_ || alpha <= 0) return;
  render::Quad style;
  style.tint = tint.WithAlpha(tint.a * alpha);
  style.flash = flash.WithAlpha(flash_amount);
  style.greyscale = greyscale;
  style.key = Key();
  instance_->Emit(list, ToWorld(), style);
}

}  // namespace ember::anim
