// The in-run cards: choices, rerolls and the campaign's unlock card.
#pragma once

#include "foundation/singleton.h"

namespace emberwall {

class UICanvas;

// TODO(run-cards): declared with neutral answers until it is built.
class InGameCardManager : public Singleton<InGameCardManager> {
 public:
  // The campaign unlock-card screen when one is due and it opened; null otherwise.
  UICanvas* OpenCampaignUnlockCardCanvasIfNeeded() { return nullptr; }

  DESCRIBE(InGameCardManager, ember::Component)
};

}  // namespace emberwall
