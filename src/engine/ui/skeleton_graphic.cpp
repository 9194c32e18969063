/*
 * Plays a skeletal rig inside a UI rectangle. SetRig builds the instance, the animation system
 * calls Advance while the component is enabled, and Emit draws the pose that Advance left.
 * Listeners run inside the state's Update and may replace the rig or destroy the node, so SetRig
 * and Advance take care over how long an instance lives.
 */
#include "engine/ui/skeleton_graphic.h"

#include <algorithm>

#include "engine/anim/animation_system.h"
#include "engine/anim/rig_data.h"
#include "engine/anim/rig_library.h"
#include "engine/anim/skeleton_instance.h"
#include "engine/ui/rect.h"

namespace ember::ui {

SkeletonGraphic::SkeletonGraphic() { raycast_target = false; }

void SkeletonGraphic::DescribeMore(TypeInfo& info) {
  info.methods.push_back(EMBER_METHOD(SkeletonGraphic, Replay));
}
SkeletonGraphic::~SkeletonGraphic() = default;

void SkeletonGraphic::SetRig(std::string_view name) {
  // Built before anything else changes, so a rig that fails to load leaves the current one and its
  // name in place.
  auto instance = std::make_unique<anim::SkeletonInstance>(anim::RigLibrary::Current().Get(name));
  rig = std::string(name);
  // An instance whose listeners are still running cannot be freed under them; Advance frees it
  // once Update has returned.
  if (instance_ && instance_->State().Dispatching()) retired_ = std::move(instance_);
  instance_ = std::move(instance);
  Ref<SkeletonGraphic> self(*this);
  anim::AnimationState* state = &instance_->State();
  // Becomes true once the graphic is gone or going, or shows another instance. `state` is only
  // compared here, never followed.
  state->SetHaltWhen([self, state] {
    return !self || self->IsDestroying() || !self->instance_ || &self->instance_->State() != state;
  });
  if (!skin.empty()) instance_->SetSkin(skin);
  instance_->Pose();
}

anim::SkeletonInstance& SkeletonGraphic::Instance() {
  if (!instance_) throw ContentError("skeleton graphic on " + GetNode().Path() + " has no rig");
  return *instance_;
}

anim::AnimationState::EntryPtr SkeletonGraphic::Play(std::string_view clip, bool loop_clip, int track) {
  return Instance().State().SetAnimation(track, clip, loop_clip);
}

void SkeletonGraphic::Replay() {
  GetNode().SetActive(true);  // wakes it, and the rig with it, the first time
  // Plays once whatever `loop` says; a clip the rig lacks is skipped.
  if (instance_ && !animation.empty() && instance_->Clips().Find(animation))
    instance_->State().SetAnimation(0, animation, false);
}

void SkeletonGraphic::Awake() {
  // A rig already set from code is kept.
  if (!instance_ && !rig.empty()) SetRig(rig);
  if (instance_ && !animation.empty() && instance_->Clips().Find(animation)) {
    instance_->State().SetAnimation(0, animation, loop);
    instance_->Pose();
  }
}

void SkeletonGraphic::OnEnable() {
  anim::AnimationSystem::Current().Add(*this, [](Component& component, const FrameTime& time) {
    auto& graphic = static_cast<SkeletonGraphic&>(component);
    graphic.Advance(graphic.realtime ? time.unscaled_delta : time.delta);
  });
}

void SkeletonGraphic::OnDisable() { anim::AnimationSystem::Current().Remove(*this); }

void SkeletonGraphic::Advance(double dt) {
  if (!instance_) return;
  instance_->State().SetTimeScale(time_scale);
  instance_->State().Update(dt);  // its listeners may load another rig or destroy the screen
  retired_.reset();
  // Checked again, because the listeners that just ran may have changed both.
  if (!instance_ || IsDestroying()) return;
  instance_->Pose();
}

void SkeletonGraphic::Emit(DrawContext& context) {
  if (!instance_) return;
  Box box = GetRect().LocalRect();
  Vec2 rig_size = instance_->Rig().size;
  float pixels = scale;
  if (fit && rig_size.x > 0 && rig_size.y > 0) {
    // The tighter axis decides: a 200 by 400 rig in a 300 by 300 box gets min(1.5, 0.75) = 0.75
    // and draws 150 by 300.
    pixels = std::min(box.Size().x / rig_size.x, box.Size().y / rig_size.y);
  }
  if (pixels <= 0) return;
  Vec2 feet{box.Centre().x, box.min.y};
  // Applied right to left: scale the rig, stand it at the feet, then follow the node. A flip
  // therefore mirrors the figure about its feet.
  Affine to_space = GetNode().WorldTransform() * Affine::Translate(feet) *
                    Affine::Scale({flip_x ? -pixels : pixels, pixels});
  instance_->Emit(*context.list, to_space, Style(context, color));
}

}  // namespace ember::ui
