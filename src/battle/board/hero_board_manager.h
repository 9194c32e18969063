// The board input: picking a cell under the finger, dragging heroes between cells, the selection with its
// option panel and the attack-range preview.
#pragma once

#include "foundation/singleton.h"

namespace emberwall {

// TODO(board-input): the selection; until then there is none to end.
class HeroBoardManager final : public Singleton<HeroBoardManager> {
 public:
  // Ends the selection, turns the attack-range preview off and closes the option panel.
  void DeselectHero() {}

  DESCRIBE(HeroBoardManager, ember::Component)
};

}  // namespace emberwall
