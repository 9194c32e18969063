// The card choice screen of a run: three cards of one tier to pick from while the run waits.
#pragma once

#include <vector>

#include "presentation/screens/ui_canvas.h"

namespace emberwall {

struct InGameCardDataConfig;

// TODO(card-screen): the card choice; until then an offer is dropped.
class CanvasInGameCard final : public UICanvas {
 public:
  void SetupCards(const std::vector<const InGameCardDataConfig*>&) {}

  DESCRIBE(CanvasInGameCard, UICanvas)
};

}  // namespace emberwall
