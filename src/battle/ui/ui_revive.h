// One blessing of the revive offer, with its spin-and-reveal, and the blessing's description line.
#pragma once

#include "foundation/cached_behaviour.h"

namespace emberwall {

struct InGameReviveBlessingDataConfig;

// TODO(revive-widgets): the blessing slot's icon, spin and reveal; until it is built a slot shows nothing.
class UIRevive : public CachedBehaviour {
 public:
  void Setup(const InGameReviveBlessingDataConfig& config) {}
  void PlayAnimSpin() {}
  void RandomiseIcon() {}
  void PlayAnimResult() {}
  void PlayAnimFx() {}

  DESCRIBE(UIRevive, CachedBehaviour)
};

// TODO(revive-widgets): the blessing's icon and formatted description, revealed by its feedback.
class UIReviveDescription : public CachedBehaviour {
 public:
  void Setup(const InGameReviveBlessingDataConfig& config) {}
  void PlayAnim() {}

  DESCRIBE(UIReviveDescription, CachedBehaviour)
};

}  // namespace emberwall
