/*
 * Builds a two-leg scale tween on each play and keeps its handle, so that the next play or the
 * destructor can kill it.
 */
#include "presentation/feedback/utility_scale_sequence.h"

#include "engine/core/node.h"
#include "presentation/ui_anim/ui_ease.h"

namespace emberwall {

UtilityScaleSequence::UtilityScaleSequence(ember::Node* target) : UtilitySequence(target) {
  if (target) origin_scale_ = target->Scale();
}

UtilityScaleSequence::~UtilityScaleSequence() { sequence_.Kill(); }

void UtilityScaleSequence::PlaySequence() {
  ember::Node* target = tfTarget.Get();
  if (!target) return;
  sequence_.Kill();
  ember::Sequence pop(*target);
  // Both legs use the stored scale, not the current one, so interrupted pops cannot add up: 2 goes
  // to 2.4 and back to 2.
  pop.Append(ember::ScaleTo(*target, origin_scale_ * scale_amount_, scale_duration_, ease_scale_));
  // The tweening's default easing on the way back.
  pop.Append(ScaleBetween(*target, origin_scale_ * scale_amount_, origin_scale_, scale_duration_));
  sequence_ = pop;
}

}  // namespace emberwall
