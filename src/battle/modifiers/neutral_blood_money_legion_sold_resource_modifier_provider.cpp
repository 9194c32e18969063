#include "battle/modifiers/neutral_blood_money_legion_sold_resource_modifier_provider.h"

#include "config/game_resource.h"

namespace emberwall {

void NeutralBloodMoneyLegionSoldResourceModifierProvider::Modify(InGameResource& resource) {
  // Computed in BigNumber, not int. A multiplier of 2 turns 50 into 100, and 0 leaves no refund.
  resource.Amount.Set(resource.GetAmount() * BigNumber(_amountMultiplier));
}

}  // namespace emberwall
