// The dragon lord as the first gameplay tutorial shows it before the fight: its shadow sweeps over the field,
// then it stands as a horned warlord, and at the end it turns and leaves. The tutorial's steps call it.
#pragma once

#include <string>

#include "engine/core/math.h"
#include "presentation/anim/skeleton_controller.h"
#include "presentation/cached_behaviour.h"

namespace emberwall {

class DragonLordHumanForm : public CachedBehaviour {
 public:
  static constexpr const char* STR_ANIM_IDLE = "idle";
  static constexpr const char* STR_ANIM_IN = "in";
  static constexpr const char* STR_ANIM_OUT = "out";

  SkeletonController skeletonController;  // the human form's figure
  ember::Ref<ember::Node> tfShadow;       // the dragon's shadow
  ember::Ref<ember::Node> goHuman;
  float shadowMoveDuration = 1;  // seconds
  std::string shadowMoveEase = "linear";

  // The shadow shows, the human form hides, and the shadow sweeps between the tutorial's two points.
  void PlayShadow();
  // The shadow moves in a straight line from `start` to `end` in shadowMoveDuration seconds.
  void PlayShadowArc(ember::Vec2 start, ember::Vec2 end);
  void PlayAnimIn();
  void PlayAnimIdle();
  void PlayAnimOut();
  void OnAnimOutComplete();
  void ReturnToPool();
  bool IsShadowMoving() const { return shadowMoving; }

  static void DescribeMore(ember::TypeInfo& info);

 protected:
  void Awake() override;
  void OnDisable() override;

  bool shadowMoving = false;

  DESCRIBE(DragonLordHumanForm, CachedBehaviour, skeletonController, shadowMoveDuration, shadowMoveEase)
};

}  // namespace emberwall
