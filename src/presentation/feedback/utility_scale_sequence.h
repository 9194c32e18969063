// A quick pop of its target: up to 1.2 times the scale it had when the sequence was made, springing out in
// 0.1 s, then back in 0.1 s. A new pop kills the running one first; the pop dies with its target.
#pragma once

#include "engine/anim/tween.h"
#include "engine/core/math.h"
#include "presentation/feedback/utility_sequence.h"

namespace emberwall {

class UtilityScaleSequence final : public UtilitySequence {
 public:
  explicit UtilityScaleSequence(ember::Node* target);
  ~UtilityScaleSequence() override;
  void PlaySequence() override;
  using UtilitySequence::PlaySequence;

  ember::Vec2 OriginScale() const { return origin_scale_; }

 private:
  ember::Tween sequence_;
  ember::Vec2 origin_scale_{1, 1};
  float scale_amount_ = 1.2f;
  float scale_duration_ = 0.1f;
  ember::Ease ease_scale_ = ember::Ease::OutBack;
};

}  // namespace emberwall
