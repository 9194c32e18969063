// A notice that switches itself off after a while of game time, or at the player's first tap when told;
// whoever shows it may listen for the moment it goes.
#pragma once

#include <functional>

#include "presentation/cached_behaviour.h"
#include "presentation/ui_custom_text.h"

namespace emberwall {

class DisableAfterForAWhile final : public CachedBehaviour {
 public:
  std::function<void()> onDisable;  // called whenever it is switched off
  float activeTime = 2;             // seconds of game time
  bool disableOnPlayerTouchScreen = false;

  // Whether the primary pointer went down this frame; the game's input answers it, tests set their own.
  static void SetPointerDownSource(std::function<bool()> source);

 protected:
  void OnEnable() override;
  void Update() override;
  void OnDisable() override;

 private:
  float remaining_ = 0;

  DESCRIBE(DisableAfterForAWhile, CachedBehaviour, activeTime, disableOnPlayerTouchScreen)
};

}  // namespace emberwall
