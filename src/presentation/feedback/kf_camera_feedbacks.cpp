/*
 * Turns plays and stops into camera events and keeps no progress of its own: the receiver runs the
 * move from the values in the event. Each kind's static switch silences its plays and stops alike.
 */
#include "presentation/feedback/kf_camera_feedbacks.h"

namespace emberwall {

void KF_CameraRotation::CustomPlayFeedback() {
  if (!FeedbackTypeAuthorized) return;
  // The delta is read once, at the trigger: played in a 0.02 s frame, the event carries 0.02.
  KCameraRotationEvent::Trigger(Mode, StartYaw, EndYaw, Duration, Curve, FeedbackDeltaTime(), ChannelData());
}
void KF_CameraRotation::CustomStopFeedback() {
  if (FeedbackTypeAuthorized) KCameraRotationStopEvent::Trigger(ChannelData());
}

void KF_CameraFOV::CustomPlayFeedback() {
  if (!FeedbackTypeAuthorized) return;
  KCameraFOVEvent::Trigger(Mode, StartLensValue, EndLensValue, Duration, Curve, FeedbackDeltaTime(),
                           ChannelData());
}
void KF_CameraFOV::CustomStopFeedback() {
  if (FeedbackTypeAuthorized) KCameraFOVStopEvent::Trigger(ChannelData());
}

void KF_CameraCullingMask::CustomPlayFeedback() {
  if (FeedbackTypeAuthorized) KCameraCullingMaskEvent::Trigger(Mask, ChannelData());
}
void KF_CameraCullingMask::CustomStopFeedback() {
  if (FeedbackTypeAuthorized) KCameraCullingMaskResetEvent::Trigger(ChannelData());
}

}  // namespace emberwall
