/*
 * Runs the play and stop hooks of the derived kinds and supplies the clock and channel they put in
 * their events.
 */
#include "presentation/feedback/k_feedback.h"

namespace emberwall {

void KFeedback::DescribeMore(ember::TypeInfo& info) {
  info.methods.push_back(EMBER_METHOD(KFeedback, PlayFeedback));
  info.methods.push_back(EMBER_METHOD(KFeedback, StopFeedback));
}

void KFeedback::PlayFeedback() {
  if (Active) CustomPlayFeedback();
}

// Not gated by Active, so a feedback switched off in mid-play can still be stopped.
void KFeedback::StopFeedback() { CustomStopFeedback(); }

float KFeedback::FeedbackDeltaTime() const {
  return static_cast<float>(realtime ? Time().unscaled_delta : Time().delta);
}

KChannelData KFeedback::ChannelData() const {
  if (!ChannelDefinition.empty()) return {KChannelData::Mode::Definition, 0, ChannelDefinition};
  return {KChannelData::Mode::Channel, Channel, ""};
}

}  // namespace emberwall
