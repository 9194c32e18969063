// A small tween-built flourish played on request: the kinds a UtilitySequencePlayer can build, their
// interface, and the empty base that concrete sequences override.
#pragma once

#include "engine/core/object.h"
#include "engine/data/enum.h"

namespace ember {
class Node;
}

namespace emberwall {

EMBER_ENUM(EUtilitySequenceType, None = 0, Scale = 1)

class IUtilitySequence {
 public:
  virtual ~IUtilitySequence() = default;
  virtual void PlaySequence() = 0;
  virtual void PlaySequence(ember::Node& target) = 0;
};

class UtilitySequence : public IUtilitySequence {
 public:
  explicit UtilitySequence(ember::Node* target) : tfTarget(target) {}
  void PlaySequence() override {}
  void PlaySequence(ember::Node&) override {}

  ember::Ref<ember::Node> tfTarget;
};

}  // namespace emberwall
