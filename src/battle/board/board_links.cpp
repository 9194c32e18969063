/*
 * Holds the single set of hooks, built on first use; resetting assigns over that same object, so
 * references to it stay valid.
 */
#include "battle/board/board_links.h"

#include "foundation/big_number.h"

namespace emberwall {

BoardLinks& BoardLinks::Current() {
  static BoardLinks links;
  return links;
}

void BoardLinks::Reset() { Current() = BoardLinks{}; }

void BoardLinks::AddInGameResource(EInGameResourceType type, const BigNumber& amount) const {
  if (add_in_game_resource) add_in_game_resource(type, amount);
}

}  // namespace emberwall
