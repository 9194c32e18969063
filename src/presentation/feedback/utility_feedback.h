// What screens call to play an authored feedback: at once (stopping a running pass first), or throttled so
// that a burst of calls (a wall hit every frame) flashes once per `timeDelay` seconds of game time. It can
// also point one step of the list at another node, as a screen does when it reuses a feedback for the
// widget it just built.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/anim/feedback.h"
#include "engine/async/task.h"
#include "engine/core/component.h"
#include "engine/scene/sprite_renderer.h"

namespace emberwall {

class UtilityFeedback final : public ember::Component {
 public:
  ember::Ref<ember::anim::Feedback> feedback;
  float timeDelay = 1;  // seconds of game time between throttled plays

  void PlayFeedbacksInstant();
  // Plays unless a throttled play happened less than timeDelay ago; a paused game keeps the throttle.
  void PlayFeedbacksDelay();
  void StopFeedback();
  void ResetFeedbacks();
  void Initialize();
  float GetDuration();
  bool CanPlayFeedbacks() const { return can_play_feedbacks_; }

  // Points step `index` at `target`: a punch (scale) or rotate step takes a node, a fade or flash step a
  // sprite renderer. The target must lie in the feedback's node or below it. Any other kind, target or
  // index changes nothing; after a change the feedback reads its steps again.
  void ChangeFeedBackTarget(int index, ember::Node& target);
  void ChangeFeedBackTarget(int index, ember::scene::SpriteRenderer& target);

  // The kind of each step as written, in order.
  std::vector<std::string> StepKinds() const;

 private:
  ember::Task<void> ReopenAfter(double seconds);
  void Retarget(int index, const std::vector<std::string>& kinds, ember::Node& target);

  bool can_play_feedbacks_ = true;

 public:
  static void DescribeMore(ember::TypeInfo& info);
  DESCRIBE(UtilityFeedback, ember::Component, timeDelay)
};

}  // namespace emberwall
