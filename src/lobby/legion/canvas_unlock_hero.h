// The pop-up of a newly obtained hero.
#pragma once

#include <string>

#include "engine/core/event.h"
#include "presentation/screens/ui_canvas.h"

namespace emberwall {

class CanvasUnlockHero : public UICanvas {
 public:
  // Raised as the pop-up starts to close.
  ember::Event<> Closed;

  // TODO(legion): the hero's portrait, name and tier.
  void NewSetUp(const std::string& heroId) { static_cast<void>(heroId); }

  DESCRIBE(CanvasUnlockHero, UICanvas)
};

}  // namespace emberwall
