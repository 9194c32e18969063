// Fits the battlefield camera to the window's shape: the further the window is from square, the more of the
// field it shows, by `scaleFactor`. The size is the half-height in world units; at 64 pixels to the unit the
// game's 1080 x 1920 view is 15 units, so a camera of that reference size keeps its zoom of 1. A scale
// factor of 0 leaves the reference size whatever the window, which the battle uses so that the 64 pixels
// of the art's unit hold on every window.
#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

namespace ember::scene {
class Camera;
}

namespace emberwall {

class CameraResolutionScaler final : public ember::Component {
 public:
  ember::Ref<ember::scene::Camera> cm;          // takes the size in place of the main camera when set
  ember::Ref<ember::scene::Camera> mainCamera;  // the node's own camera when none is named
  float referenceSize = 15;
  bool isUpdate = false;  // fits again whenever the window's height changes
  float scaleFactor = 0;

  // referenceSize x (scaleFactor x |width / height - 1| + 1) for a window of that size.
  float SizeFor(ember::Vec2 window) const;
  void AdjustCameraSize();
  // The window size the scaler reads; the UI's window unless a test or the playtest sets one.
  static void SetScreenSizeOverride(ember::Vec2 size);
  static ember::Vec2 ScreenSize();

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  float last_h_ = 0;

 public:
  static void DescribeMore(ember::TypeInfo& info);
  DESCRIBE(CameraResolutionScaler, ember::Component, referenceSize, isUpdate, scaleFactor)
};

// A camera's half-height in world units, and the zoom that gives it.
float OrthographicSize(const ember::scene::Camera& camera);
void SetOrthographicSize(ember::scene::Camera& camera, float size);

}  // namespace emberwall
