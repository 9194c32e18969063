/*
 * Sets the node's scale from the current screen size, separately for width and height, so
 * proportions may change.
 */
#include "presentation/anim/rig_ui_fit_with_scale.h"

#include "engine/core/node.h"
#include "presentation/camera/camera_resolution_scaler.h"

namespace emberwall {

ember::Vec2 RigUIFitWithScale::ScaleFor(ember::Vec2 window) const {
  // With a standard width of 1080 and scale 1, a 540 window gives 0.5; a zero size skips the
  // division.
  float x = standardScreenSize.x != 0 ? window.x / standardScreenSize.x * standardScale.x : standardScale.x;
  float y = standardScreenSize.y != 0 ? window.y / standardScreenSize.y * standardScale.y : standardScale.y;
  return {x, y};
}

void RigUIFitWithScale::Fit() { GetNode().SetScale(ScaleFor(CameraResolutionScaler::ScreenSize())); }

}  // namespace emberwall
