// Whether the game believes it can reach the network. On the desktop it is online unless told otherwise;
// the game plays wholly offline, and features that need the network (remote offers, cloud saves) ask here
// first and show their offline state. One per engine.
#pragma once

#include "engine/core/property.h"

namespace ember {
class Engine;
}

namespace ember::platform {

class Connectivity {
 public:
  explicit Connectivity(Engine&) {}

  bool Online() const { return online_.Value(); }
  void SetOnline(bool online) { online_.Set(online); }
  // Gives the current state on subscription, then each change.
  Property<bool>& OnlineProperty() { return online_; }

 private:
  Property<bool> online_{true};
};

}  // namespace ember::platform
