/*
 * Answers camera events for one channel: callbacks registered while enabled store the parameters
 * of a turn or a lens change, and Update advances each until its duration is used up. The two keep
 * separate state, so they can run together. A new event of the same kind replaces the running one
 * and takes the value reached by then as its initial value. The lens is the attached camera's
 * orthographic size, or a stored number without a camera.
 */
#include "presentation/camera/k_virtual_camera.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/camera.h"
#include "presentation/camera/camera_resolution_scaler.h"

namespace emberwall {

namespace {
float Lerp(float a, float b, float t) { return a + (b - a) * t; }

// Where a turn or a lens change stands at progress t of its curve.
float ByMode(KCameraModes mode, float initial, float start, float end, float t) {
  // With initial 10, start 20, end 40 and t 0.5, Absolute gives 30, Additive 40 and ToDestination
  // 25, which ignores start.
  switch (mode) {
    case KCameraModes::Absolute: return Lerp(start, end, t);
    case KCameraModes::Additive: return initial + Lerp(start, end, t);
    case KCameraModes::ToDestination: return Lerp(initial, end, t);
  }
  return 0;
}
}  // namespace

void KVirtualCamera::Awake() {
  camera_ = GetComponent<ember::scene::Camera>();
  // A channel name takes precedence over the number, whatever mode was set.
  if (!ChannelDefinition.empty()) ChannelMode = KChannelData::Mode::Definition;
  initial_culling_mask_ = culling_mask_;
}

void KVirtualCamera::OnEnable() {
  // The callbacks hold a reference they can test, not a bare pointer: a trigger walks the list it
  // took at its start, so a callback may still run after OnDisable has removed it.
  ember::Ref<KVirtualCamera> self = this;
  handles_[0] =
      KCameraRotationEvent::Register([self](KCameraModes mode, float start, float end, float duration,
                                            KeyCurve curve, float delta, KChannelData channel) {
        if (KVirtualCamera* camera = self.Get())
          camera->OnRotation(mode, start, end, duration, curve, delta, channel);
      });
  handles_[1] = KCameraRotationStopEvent::Register([self](KChannelData channel) {
    if (KVirtualCamera* camera = self.Get(); camera && channel.Matches(camera->Own()))
      camera->rotating_ = false;
  });
  handles_[2] = KCameraFOVEvent::Register([self](KCameraModes mode, float start, float end, float duration,
                                                 KeyCurve curve, float delta, KChannelData channel) {
    if (KVirtualCamera* camera = self.Get()) camera->OnFov(mode, start, end, duration, curve, delta, channel);
  });
  handles_[3] = KCameraFOVStopEvent::Register([self](KChannelData channel) {
    if (KVirtualCamera* camera = self.Get(); camera && channel.Matches(camera->Own()))
      camera->changing_fov_ = false;
  });
  handles_[4] = KCameraCullingMaskEvent::Register([self](std::uint32_t mask, KChannelData channel) {
    if (KVirtualCamera* camera = self.Get(); camera && channel.Matches(camera->Own()))
      camera->culling_mask_ = mask;
  });
  handles_[5] = KCameraCullingMaskResetEvent::Register([self](KChannelData channel) {
    if (KVirtualCamera* camera = self.Get(); camera && channel.Matches(camera->Own()))
      camera->culling_mask_ = camera->initial_culling_mask_;
  });
}

void KVirtualCamera::OnDisable() {
  // Each event type numbers its handles separately, so equal numbers can occur in two of them; the
  // index used here must match the one in OnEnable.
  KCameraRotationEvent::Unregister(handles_[0]);
  KCameraRotationStopEvent::Unregister(handles_[1]);
  KCameraFOVEvent::Unregister(handles_[2]);
  KCameraFOVStopEvent::Unregister(handles_[3]);
  KCameraCullingMaskEvent::Unregister(handles_[4]);
  KCameraCullingMaskResetEvent::Unregister(handles_[5]);
}

void KVirtualCamera::OnRotation(KCameraModes mode, float start, float end, float duration, KeyCurve curve,
                                float delta, KChannelData channel) {
  if (!channel.Matches(Own())) return;
  rotation_mode_ = mode;
  start_yaw_ = start;
  end_yaw_ = end;
  rotation_duration_ = duration;
  rotation_curve_ = std::move(curve);
  rotation_delta_ = delta;
  rotation_time_ = 0;
  // Brings the yaw into [0, 360): -90 becomes 270 and 450 becomes 90. Additive and ToDestination
  // start from this value.
  initial_yaw_ = std::fmod(std::fmod(yaw_, 360.0f) + 360.0f, 360.0f);
  rotating_ = true;
}

void KVirtualCamera::OnFov(KCameraModes mode, float start, float end, float duration, KeyCurve curve,
                           float delta, KChannelData channel) {
  if (!channel.Matches(Own())) return;
  fov_curve_ = std::move(curve);
  fov_mode_ = mode;
  start_fov_ = start;
  end_fov_ = end;
  fov_duration_ = duration;
  fov_delta_ = delta;
  fov_time_ = 0;
  // Read once, before the first step changes the lens; reading it again at each step would make an
  // Additive change pile up on itself.
  initial_fov_ = Lens();
  changing_fov_ = true;
}

float KVirtualCamera::Lens() const {
  if (const ember::scene::Camera* camera = camera_.Get()) return OrthographicSize(*camera);
  return lens_;
}

void KVirtualCamera::SetLens(float value) {
  // Kept even with a camera attached. A value of 0 or less is stored here, but SetOrthographicSize
  // leaves the camera's zoom alone.
  lens_ = value;
  if (ember::scene::Camera* camera = camera_.Get()) SetOrthographicSize(*camera, value);
}

void KVirtualCamera::Update() {
  if (rotating_) StepRotation();
  if (changing_fov_) StepFov();
}

void KVirtualCamera::StepRotation() {
  // The frame time captured with the event, not this frame's: the turn takes a set number of frames.
  rotation_time_ += rotation_delta_;
  // A duration of 0 avoids the division and goes straight to the curve's value at 1.
  float progress = rotation_duration_ > 0 ? rotation_time_ / rotation_duration_ : 1;
  // A curve that overshoots is cut off, so the yaw stays between the two ends of its mode.
  float t = std::clamp(rotation_curve_.Evaluate(progress), 0.0f, 1.0f);
  yaw_ = ByMode(rotation_mode_, initial_yaw_, start_yaw_, end_yaw_, t);
  // Tested after the yaw is set, so the last step still counts. With a captured frame time of 0.25
  // and a duration of 1, the turn takes four updates.
  if (rotation_time_ >= rotation_duration_) rotating_ = false;
}

void KVirtualCamera::StepFov() {
  fov_time_ += fov_delta_;
  float progress = fov_duration_ > 0 ? fov_time_ / fov_duration_ : 1;
  float t = std::clamp(fov_curve_.Evaluate(progress), 0.0f, 1.0f);
  // The lens follows the same steps as the turn, but through SetLens, so that the camera's zoom
  // changes with it.
  SetLens(ByMode(fov_mode_, initial_fov_, start_fov_, end_fov_, t));
  if (fov_time_ >= fov_duration_) changing_fov_ = false;
}

}  // namespace emberwall
