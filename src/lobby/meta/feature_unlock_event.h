// Announces a lobby feature that has just opened: the unlock pop-up raises it when it closes, and the
// unlock step raises it at once for the features that open quietly. Tabs and buttons that wait for a
// feature listen to it while they are enabled.
#pragma once

#include "config/feature_unlock.h"
#include "engine/core/event.h"

namespace emberwall {

struct FeatureUnlockEvent {
  EFeatureUnlock feature = EFeatureUnlock::None;

  static ember::Event<FeatureUnlockEvent>& Bus() {
    static ember::Event<FeatureUnlockEvent> bus;
    return bus;
  }
  static void Trigger(EFeatureUnlock feature) { Bus().Invoke(FeatureUnlockEvent{feature}); }
};

}  // namespace emberwall
