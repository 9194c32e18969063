/*
 * Sets an orthographic camera's size from the window's shape: SizeFor computes a half-height and
 * SetOrthographicSize turns it into a zoom through the camera's view height. This happens at Start
 * and, with isUpdate on, again in Update when the height differs from the last one seen.
 */
#include "presentation/camera/camera_resolution_scaler.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "engine/core/engine.h"
#include "engine/render/screen_space.h"
#include "engine/scene/camera.h"
#include "engine/ui/ui_system.h"

namespace emberwall {

namespace {
constexpr float kPixelsPerUnit = 64;

std::optional<ember::Vec2>& Override() {
  static std::optional<ember::Vec2> size;
  return size;
}

// Equal as far as a float can tell: closer than a millionth of the larger one, or than a few of the
// smallest steps near zero.
bool ApproximatelyEqual(float a, float b) {
  // The second term keeps the tolerance above zero when both values are 0; the comparison is
  // strict, so two zeros would otherwise count as different.
  float tolerance =
      std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 8 * std::numeric_limits<float>::denorm_min());
  return std::fabs(b - a) < tolerance;
}
}  // namespace

float OrthographicSize(const ember::scene::Camera& camera) {
  float zoom = camera.zoom > 0 ? camera.zoom : 1;
  // A view 1920 high gives 1920 / 64 / 2 = 15 units at zoom 1 and 7.5 at zoom 2.
  return camera.view_size.y / kPixelsPerUnit / 2 / zoom;
}

void SetOrthographicSize(ember::scene::Camera& camera, float size) {
  // Written as a negation so that NaN is turned away along with zero and negative sizes; the zoom
  // then stays as it was.
  if (!(size > 0)) return;
  camera.zoom = camera.view_size.y / kPixelsPerUnit / 2 / size;
}

void CameraResolutionScaler::DescribeMore(ember::TypeInfo& info) {
  info.fields.push_back(ember::detail::MakeField<&CameraResolutionScaler::cm>("cm", /*optional=*/true));
  info.fields.push_back(
      ember::detail::MakeField<&CameraResolutionScaler::mainCamera>("mainCamera", /*optional=*/true));
}

void CameraResolutionScaler::SetScreenSizeOverride(ember::Vec2 size) { Override() = size; }

ember::Vec2 CameraResolutionScaler::ScreenSize() {
  if (Override()) return *Override();
  return ember::Engine::Current().Service<ember::ui::UiSystem>().Space().WindowSize();
}

void CameraResolutionScaler::Awake() {
  if (!mainCamera) mainCamera = GetNode().GetComponent<ember::scene::Camera>();
}

float CameraResolutionScaler::SizeFor(ember::Vec2 window) const {
  if (!(window.y > 0)) return referenceSize;
  // With a reference of 15 and a factor of 0.5, a 1080 x 1920 window gives 15 x (0.5 x 0.4375 +
  // 1), about 18.28.
  return referenceSize * (scaleFactor * std::fabs(window.x / window.y - 1) + 1);
}

void CameraResolutionScaler::AdjustCameraSize() {
  // Every camera of ours is orthographic: without one there is nothing to fit.
  if (!mainCamera) return;
  float size = SizeFor(ScreenSize());
  if (ember::scene::Camera* virtual_camera = cm.Get()) {
    SetOrthographicSize(*virtual_camera, size);
  } else {
    SetOrthographicSize(*mainCamera, size);
  }
}

void CameraResolutionScaler::Start() { AdjustCameraSize(); }

void CameraResolutionScaler::Update() {
  if (!isUpdate) return;
  float height = ScreenSize().y;
  if (ApproximatelyEqual(height, last_h_)) return;
  last_h_ = height;
  AdjustCameraSize();
}

}  // namespace emberwall
