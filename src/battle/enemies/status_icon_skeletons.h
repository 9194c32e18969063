// The status icons that are little animations rather than pictures: the block of ice over a frozen enemy,
// which glints while it holds and bursts when it thaws, and the roots round a foot-locked enemy's feet, which
// burst from the ground, sway and sink back. Each plays its end when the status goes and hides when the end
// is over; a status that came back meanwhile keeps its icon.
#pragma once

#include "battle/enemies/icon_skeleton_controller.h"
#include "presentation/anim/skeleton_controller.h"

namespace emberwall {

// The figure is the first skeleton at or under the icon unless the template names one.
class AnimatedStatusIcon : public IconSkeletonController {
 public:
  SkeletonController skeletonController;

  void Disable() override;

 protected:
  void Awake() override;
  void OnEnable() override;
  // Plays the icon's coming: its start, or straight its loop.
  virtual void PlayStart() {}
  virtual const char* EndAnimation() const { return "end"; }
  // Loads the figure's rig when it has not woken yet and hears its ends; false without a figure.
  bool Ready();
  // After the end: hides the icon, unless its status holds again.
  void OnEndComplete();

  bool _ending = false;

  DESCRIBE(AnimatedStatusIcon, IconSkeletonController, skeletonController)
};

class FrozenSkeletonController final : public AnimatedStatusIcon {
 public:
  static constexpr const char* STR_ANIM_NAME_LOOP = "frezze_loop";
  static constexpr const char* STR_ANIM_NAME_END = "frezze_end";

 protected:
  void Awake() override;
  void PlayStart() override;
  const char* EndAnimation() const override { return STR_ANIM_NAME_END; }

  DESCRIBE(FrozenSkeletonController, AnimatedStatusIcon)
};

class FootLockedSkeletonController final : public AnimatedStatusIcon {
 public:
  static constexpr const char* STR_ANIM_NAME_START = "start";
  static constexpr const char* STR_ANIM_NAME_LOOP = "loop";
  static constexpr const char* STR_ANIM_NAME_END = "end";

 protected:
  void Awake() override;
  void PlayStart() override;
  const char* EndAnimation() const override { return STR_ANIM_NAME_END; }

  DESCRIBE(FootLockedSkeletonController, AnimatedStatusIcon)
};

}  // namespace emberwall
