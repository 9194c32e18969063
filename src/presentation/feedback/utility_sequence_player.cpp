/*
 * Start builds the sequence for the chosen kind, and PlaySequence forwards to it, doing nothing
 * while there is none.
 */
#include "presentation/feedback/utility_sequence_player.h"

#include <stdexcept>
#include <string>

#include "engine/core/node.h"
#include "presentation/feedback/utility_scale_sequence.h"

namespace emberwall {

UtilitySequencePlayer::UtilitySequencePlayer() = default;
UtilitySequencePlayer::~UtilitySequencePlayer() = default;

void UtilitySequencePlayer::DescribeMore(ember::TypeInfo& info) {
  info.fields.push_back(
      ember::detail::MakeField<&UtilitySequencePlayer::tfTarget>("tfTarget", /*optional=*/true));
}

void UtilitySequencePlayer::Start() {
  switch (sequenceType) {
    case EUtilitySequenceType::None: sequence_.reset(); break;
    case EUtilitySequenceType::Scale:
      // The target is read once, here; binding another to tfTarget later does not reach the built
      // sequence. Without a target the sequence is still built, but its plays do nothing.
      sequence_ = std::make_unique<UtilityScaleSequence>(tfTarget.Get());
      break;
    default:
      throw std::out_of_range(GetNode().Path() + ": sequenceType " +
                              std::to_string(static_cast<int>(sequenceType)) + " is not a sequence kind");
  }
}

void UtilitySequencePlayer::PlaySequence() {
  if (sequence_) sequence_->PlaySequence();
}

}  // namespace emberwall
