// Camera feedback kinds: a turn about the up axis, a lens change and a change of the layers drawn, each
// raised as a camera event for the cameras of the feedback's channel, and each stopped by its stop event.
#pragma once

#include <cstdint>

#include "presentation/feedback/k_feedback.h"
#include "presentation/movers/key_curve.h"

namespace emberwall {

class KF_CameraRotation final : public KFeedback {
 public:
  static inline bool FeedbackTypeAuthorized = true;
  KCameraModes Mode = KCameraModes::Absolute;
  float StartYaw = 0;
  float EndYaw = 20;
  float Duration = 0.3f;
  KeyCurve Curve{{{0, 0}, {0.25f, 0.1f}, {0.5f, 0.5f}, {0.75f, 0.9f}, {1, 1}}};  // eases in and out

  float FeedbackDuration() const override { return Duration; }

 protected:
  void CustomPlayFeedback() override;
  void CustomStopFeedback() override;

  DESCRIBE(KF_CameraRotation, KFeedback, Mode, StartYaw, EndYaw, Duration, Curve)
};

class KF_CameraFOV final : public KFeedback {
 public:
  static inline bool FeedbackTypeAuthorized = true;
  KCameraModes Mode = KCameraModes::Absolute;
  float StartLensValue = 35;
  float EndLensValue = 50;
  float Duration = 0.3f;
  KeyCurve Curve{{{0, 0}, {0.25f, 0.1f}, {0.5f, 0.5f}, {0.75f, 0.9f}, {1, 1}}};  // eases in and out

  float FeedbackDuration() const override { return Duration; }

 protected:
  void CustomPlayFeedback() override;
  void CustomStopFeedback() override;

  DESCRIBE(KF_CameraFOV, KFeedback, Mode, StartLensValue, EndLensValue, Duration, Curve)
};

class KF_CameraCullingMask final : public KFeedback {
 public:
  static inline bool FeedbackTypeAuthorized = true;
  std::uint32_t Mask = ~0u;  // one bit per layer

 protected:
  void CustomPlayFeedback() override;
  void CustomStopFeedback() override;

  DESCRIBE(KF_CameraCullingMask, KFeedback, Mask)
};

}  // namespace emberwall
