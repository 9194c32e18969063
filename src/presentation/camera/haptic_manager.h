// One buzz of the device when something heavy happens (a boss falls, the wall drops into danger, the
// mythic summon is pressed), only while the player's vibration setting is on. The setting is read at each
// call, so turning it off in the pause screen holds for the rest of that run.
#pragma once

#include "foundation/singleton.h"

namespace emberwall {

class HapticManager final : public Singleton<HapticManager> {
 public:
  static constexpr int kVibrationMs = 400;  // one device vibration, as long as a phone's default buzz

  void Init() override;
  // False when nothing vibrated: the setting is off, there is no save yet, or no device can buzz.
  bool PlayHaptic();

  DESCRIBE(HapticManager, ember::Component)
};

}  // namespace emberwall
