// A figure on a screen: the hero on a card, the recruit's reveal, a boss portrait that breathes. It plays a
// rig's clips like the world's Skeleton, and draws inside its node's rectangle: the figure stands on the
// rectangle's bottom centre, scaled to fit it (or by `scale` UI pixels per rig pixel when `fit` is off).
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/anim/animation_state.h"
#include "engine/ui/graphic.h"

namespace ember::anim {
class SkeletonInstance;
}

namespace ember::ui {

class SkeletonGraphic final : public Graphic {
 public:
  SkeletonGraphic();
  ~SkeletonGraphic() override;

  std::string rig;
  std::string skin;
  std::string animation = "idle";  // played on track 0 when it first wakes, if set
  bool loop = true;
  float time_scale = 1;
  bool realtime = true;  // screens keep moving while the game is paused
  bool fit = true;
  float scale = 1;
  bool flip_x = false;

  // Loads a rig by name now. Throws ContentError naming the file.
  void SetRig(std::string_view name);
  bool HasRig() const { return instance_ != nullptr; }
  anim::SkeletonInstance& Instance();
  anim::AnimationState::EntryPtr Play(std::string_view clip, bool loop_clip = false, int track = 0);
  // Shows the node and plays `animation` once more from its start: a burst that a feedback sets off
  // ("call method=Replay").
  void Replay();
  void Advance(double dt);

  void Emit(DrawContext& context) override;

  static void DescribeMore(TypeInfo& info);

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  std::unique_ptr<anim::SkeletonInstance> instance_;
  std::unique_ptr<anim::SkeletonInstance> retired_;  // replaced while its listeners ran; freed after the step

  DESCRIBE(SkeletonGraphic, Graphic, rig, skin, animation, loop, time_scale, realtime, fit, scale, flip_x)
};

}  // namespace ember::ui
