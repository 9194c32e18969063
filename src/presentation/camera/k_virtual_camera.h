// A camera that answers the camera events of its channel: a turn about its up axis along the event's curve
// (absolute, added to where it stood, or from there to a destination), stepping by the frame time the event
// carried, a lens change run the same way, and a change or reset of the layers it draws. The battlefield is
// flat, so the turn is kept as the camera's yaw for whoever draws with it. Every camera of ours is
// orthographic, so the lens value is the half-height in world units of the camera on the same node
// (15 shows the 1920 px view at 64 px to the unit); without one the lens value is only kept.
#pragma once

#include <cstdint>

#include "engine/core/component.h"
#include "presentation/camera/camera_events.h"
#include "presentation/movers/key_curve.h"

namespace ember::scene {
class Camera;
}

namespace emberwall {

class KVirtualCamera final : public ember::Component {
 public:
  KChannelData::Mode ChannelMode = KChannelData::Mode::Channel;
  int Channel = 0;
  std::string ChannelDefinition;

  float Yaw() const { return yaw_; }
  void SetYaw(float degrees) { yaw_ = degrees; }
  bool Rotating() const { return rotating_; }
  // The lens value: the driven camera's half-height, or the last value set without a camera.
  float Lens() const;
  bool ChangingLens() const { return changing_fov_; }
  std::uint32_t CullingMask() const { return culling_mask_; }
  void SetCullingMask(std::uint32_t mask) { culling_mask_ = mask; }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  KChannelData Own() const { return {ChannelMode, Channel, ChannelDefinition}; }
  void OnRotation(KCameraModes mode, float start, float end, float duration, KeyCurve curve, float delta,
                  KChannelData channel);
  void OnFov(KCameraModes mode, float start, float end, float duration, KeyCurve curve, float delta,
             KChannelData channel);
  void SetLens(float value);
  void StepRotation();
  void StepFov();

  ember::Ref<ember::scene::Camera> camera_;

  std::uint32_t culling_mask_ = ~0u;
  std::uint32_t initial_culling_mask_ = ~0u;
  float yaw_ = 0;
  bool rotating_ = false;
  float rotation_time_ = 0, rotation_duration_ = 0, rotation_delta_ = 0;
  float start_yaw_ = 0, end_yaw_ = 0, initial_yaw_ = 0;
  KeyCurve rotation_curve_;
  KCameraModes rotation_mode_ = KCameraModes::Absolute;
  bool changing_fov_ = false;
  float fov_time_ = 0, fov_duration_ = 0, fov_delta_ = 0, start_fov_ = 0, end_fov_ = 0, initial_fov_ = 0;
  float lens_ = 15;  // kept while no camera is driven
  KeyCurve fov_curve_;
  KCameraModes fov_mode_ = KCameraModes::Absolute;
  std::uint64_t handles_[6] = {};

  DESCRIBE(KVirtualCamera, ember::Component, Channel, ChannelDefinition)
};

}  // namespace emberwall
