// BackgroundRigAnimation plays a screen's animated backdrop from its setup pose each time it is switched
// on: "start" once, then "loop" for ever.
#pragma once

#include "engine/ui/skeleton_graphic.h"
#include "presentation/cached_behaviour.h"
#include "presentation/ui_custom_text.h"

namespace emberwall {

class BackgroundRigAnimation : public CachedBehaviour {
 public:
  static constexpr const char* STR_IDLE = "loop";
  static constexpr const char* STR_START = "start";

  ember::Ref<ember::ui::SkeletonGraphic> bgRig;

 protected:
  void OnEnable() override;

 public:
  DESCRIBE(BackgroundRigAnimation, CachedBehaviour, bgRig)
};

}  // namespace emberwall
