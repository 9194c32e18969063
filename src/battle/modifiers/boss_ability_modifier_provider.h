// A trade-off that gives every boss the hit-point regeneration ability ("BossHpRegen" of the enemy ability
// table) with its own share and pace, once per boss: a boss set up again keeps the one it has.
#pragma once

#include <memory>

#include "battle/modifiers/enemy_ability_modifier_pipeline.h"
#include "battle/modifiers/tradeoff_provider_params.h"

namespace emberwall {

class BossAbilityModifierProvider final : public IEnemyAbilityModifierProvider {
 public:
  static constexpr const char* ABILITY_NAME = "BossHpRegen";

  explicit BossAbilityModifierProvider(std::shared_ptr<const BossHpRegenParam> param)
      : _param(std::move(param)) {}

  int Priority() const override { return 100; }
  bool CanApply(EnemyControllerBase& enemy) override;
  void Modify(EnemyControllerBase& enemy) override;

 private:
  std::shared_ptr<const BossHpRegenParam> _param;
};

}  // namespace emberwall
