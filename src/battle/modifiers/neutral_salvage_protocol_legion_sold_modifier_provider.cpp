#include "battle/modifiers/neutral_salvage_protocol_legion_sold_modifier_provider.h"

namespace emberwall {

void NeutralSalvageProtocolLegionSoldModifierProvider::Modify(CanvasHeroInGameOption& screen) {
  // TODO(hero-options): screen.EnableButtonSell(SellAllowed()) once the hero option screen lands.
}

}  // namespace emberwall
