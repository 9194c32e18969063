// Where a point of the battlefield shows on the UI: through the camera that draws the field, into the UI's
// reference pixels. Without a camera the point is taken as a UI point already.
#pragma once

#include "engine/core/math.h"

namespace ember::scene {
class Camera;
}

namespace emberwall {

ember::Vec2 BattlefieldToUi(const ember::scene::Camera* camera, ember::Vec2 world);

}  // namespace emberwall
