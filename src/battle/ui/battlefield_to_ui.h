// Where a point of the battlefield shows on the UI: through the camera that draws the field, into the UI's
// reference pixels. Without a camera the point is taken as a UI point already.
#pragma once

#include "engine/core/math.h"

namespace ember {
class Node;
}
namespace ember::scene {
class Camera;
}

namespace emberwall {

ember::Vec2 BattlefieldToUi(const ember::scene::Camera* camera, ember::Vec2 world);
// The battlefield point under a UI node's centre, through the main camera; the origin without one.
ember::Vec2 UiToBattlefield(const ember::Node& uiNode);

}  // namespace emberwall
