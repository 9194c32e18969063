#include "presentation/camera/k_virtual_camera.h"

#include <algorithm>
#include <cmath>

namespace emberwall {

namespace {
float Lerp(float a, float b, float t) { return a + (b - a) * t; }
}  // namespace

void KVirtualCamera::Awake() {
  if (!ChannelDefinition.empty()) ChannelMode = KChannelData::Mode::Definition;
  initial_culling_mask_ = culling_mask_;
}

void KVirtualCamera::OnEnable() {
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
    KVirtualCamera* camera = self.Get();
    if (!camera || !channel.Matches(camera->Own())) return;
    camera->fov_curve_ = std::move(curve);
    camera->fov_mode_ = mode;
    camera->start_fov_ = start;
    camera->end_fov_ = end;
    camera->fov_duration_ = duration;
    camera->fov_delta_ = delta;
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
  initial_yaw_ = std::fmod(std::fmod(yaw_, 360.0f) + 360.0f, 360.0f);
  rotating_ = true;
}

void KVirtualCamera::Update() {
  if (!rotating_) return;
  // The frame time captured with the event, not this frame's: the turn takes a set number of frames.
  rotation_time_ += rotation_delta_;
  float progress = rotation_duration_ > 0 ? rotation_time_ / rotation_duration_ : 1;
  float t = std::clamp(rotation_curve_.Evaluate(progress), 0.0f, 1.0f);
  switch (rotation_mode_) {
    case KCameraModes::Absolute: yaw_ = Lerp(start_yaw_, end_yaw_, t); break;
    case KCameraModes::Additive: yaw_ = initial_yaw_ + Lerp(start_yaw_, end_yaw_, t); break;
    case KCameraModes::ToDestination: yaw_ = Lerp(initial_yaw_, end_yaw_, t); break;
    default: yaw_ = 0; break;
  }
  if (rotation_time_ >= rotation_duration_) rotating_ = false;
}

}  // namespace emberwall
