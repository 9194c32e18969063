// A notice that switches itself off after a while of game time, or at the player's first tap when told;
// whoever shows it may listen for the moment it goes.
#pragma once

#include <cstdint>
#include <functional>

#include "presentation/cached_behaviour.h"
#include "presentation/ui_custom_text.h"

namespace emberwall {

class DisableAfterForAWhile final : public CachedBehaviour {
 public:
  std::function<void()> onDisable;          // called whenever it is switched off
  float activeTime = 2;                     // seconds of game time
  bool disableOnPlayerTouchScreen = false;  // a press anywhere, since the last frame, switches it off too

 protected:
  void OnEnable() override;
  void Update() override;
  void OnDisable() override;

 private:
  float remaining_ = 0;
  std::uint64_t presses_ = 0;  // the input's press count as last seen

  DESCRIBE(DisableAfterForAWhile, CachedBehaviour, activeTime, disableOnPlayerTouchScreen)
};

}  // namespace emberwall
