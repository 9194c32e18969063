// The base of our own feedback kinds: a component that a feedback's `call` step (or code) plays and stops,
// with an active switch checked on every play, a time multiplier for its duration, game or real time, and
// the channel of the cameras it speaks to.
#pragma once

#include "engine/core/component.h"
#include "presentation/camera/camera_events.h"

namespace emberwall {

class KFeedback : public ember::Component {
 public:
  bool Active = true;
  bool realtime = false;
  float timeMultiplier = 1;
  int Channel = 0;
  std::string ChannelDefinition;  // a named channel in place of the number when set

  void PlayFeedback();
  void StopFeedback();
  virtual float FeedbackDuration() const { return 0; }
  virtual void SetFeedbackDuration(float) {}

  // The frame's time as this feedback counts it.
  float FeedbackDeltaTime() const;
  KChannelData ChannelData() const;

 protected:
  // A kind initialises as its feedback comes to life, before any play.
  void Start() override { CustomInitialization(); }
  virtual void CustomPlayFeedback() = 0;
  virtual void CustomStopFeedback() {}
  virtual void CustomInitialization() {}

 public:
  static void DescribeMore(ember::TypeInfo& info);
  DESCRIBE(KFeedback, ember::Component, Active, realtime, timeMultiplier, Channel, ChannelDefinition)
};

}  // namespace emberwall
