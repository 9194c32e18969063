// A figure in the world: a hero, an enemy, a summon. It loads its rig by name (rigs/NAME.json with its
// plan's clips), plays on its animation state in the frame's animation phase, and draws its parts at its
// node, 64 pixels to the unit, on its sorting layer. Code reads bones by name to hang effects on them, and
// may change bone offsets in on_posed, which runs after every pose and before drawing.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/anim/animation_state.h"
#include "engine/core/event.h"
#include "engine/scene/world_draw.h"

namespace ember::anim {

class SkeletonInstance;

class Skeleton final : public scene::WorldRenderer {
 public:
  Skeleton();
  ~Skeleton() override;

  std::string rig;        // its name under rigs/
  std::string skin;       // empty: the rig's default
  std::string animation;  // played on track 0 when it first wakes, if set
  bool loop = true;
  float time_scale = 1;   // the state's; entries have their own too
  bool realtime = false;  // steps with real time, so a time scale of 0 does not stop it
  Color tint = Color::White();
  Color flash = Color::White();
  float flash_amount = 0;
  float greyscale = 0;
  float alpha = 1;
  bool flip_x = false;

  // Loads a rig by name now, dropping what the old one played. Throws ContentError naming the file.
  void SetRig(std::string_view name);
  bool HasRig() const { return instance_ != nullptr; }
  SkeletonInstance& Instance();
  AnimationState& State();
  // Shorthands for State().
  AnimationState::EntryPtr Play(std::string_view clip, bool loop_clip = false, int track = 0);
  AnimationState::EntryPtr Queue(std::string_view clip, bool loop_clip = false, float delay = 0,
                                 int track = 0);

  void SetSkin(std::string_view name);
  void SetToSetupPose();
  void SetAttachment(std::string_view slot, std::string_view part);

  // -1 when the rig has no such bone.
  int FindBone(std::string_view name) const;
  // The bone's pivot in world units (where a hit spark or a projectile starts). Throws ContentError for an
  // unknown bone.
  Vec2 BoneWorldPosition(std::string_view name) const;
  // Rig pixels to world units, through the node.
  Affine ToWorld() const;

  // After every pose: read or change bones (through Instance()), then Instance().UpdateWorld().
  Event<Skeleton&> on_posed;

  // Steps by `dt` seconds and poses; the animation phase calls it.
  void Advance(double dt);
  void Draw(render::DrawList& list) override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  std::unique_ptr<SkeletonInstance> instance_;
  std::unique_ptr<SkeletonInstance> retired_;  // replaced while its listeners ran; freed after the step

  DESCRIBE(Skeleton, scene::WorldRenderer, rig, skin, animation, loop, time_scale, realtime, tint, flash,
           flash_amount, greyscale, alpha, flip_x)
};

}  // namespace ember::anim
