// A trade-off that multiplies the refund of every sold hero.
#pragma once

#include "battle/modifiers/legion_sold_resource_modifier_pipeline.h"

namespace emberwall {

class NeutralBloodMoneyLegionSoldResourceModifierProvider final : public ILegionSoldResourceModifierProvider {
 public:
  explicit NeutralBloodMoneyLegionSoldResourceModifierProvider(int amount_multiplier)
      : _amountMultiplier(amount_multiplier) {}
  int Priority() const override { return 100; }
  void Modify(InGameResource& resource) override;

 private:
  int _amountMultiplier;
};

}  // namespace emberwall
