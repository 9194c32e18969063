// Plays a small built-in flourish on a target without authoring a feedback: the sequence is built when the
// component's first frame begins, by its kind. A kind other than None and Scale is an error naming the node.
#pragma once

#include <memory>

#include "engine/core/component.h"
#include "presentation/feedback/utility_sequence.h"

namespace emberwall {

class UtilitySequencePlayer final : public ember::Component {
 public:
  UtilitySequencePlayer();
  ~UtilitySequencePlayer() override;

  ember::Ref<ember::Node> tfTarget;
  EUtilitySequenceType sequenceType = EUtilitySequenceType::None;

  // Nothing before the first frame or for None.
  void PlaySequence();
  IUtilitySequence* Sequence() const { return sequence_.get(); }

 protected:
  void Start() override;

 private:
  std::unique_ptr<IUtilitySequence> sequence_;

 public:
  static void DescribeMore(ember::TypeInfo& info);
  DESCRIBE(UtilitySequencePlayer, ember::Component, sequenceType)
};

}  // namespace emberwall
