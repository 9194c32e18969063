// A trade-off that changes bosses' hit points: a positive percent of 20 gives them 20 % fewer.
#pragma once

#include "battle/modifiers/enemy_stat_modifier_pipeline.h"
#include "config/shared_enums.h"

namespace emberwall {

class BossStatProvider final : public IEnemyStatModifierProvider {
 public:
  explicit BossStatProvider(float hp_bonus_percent) : _hpBonusPercent(hp_bonus_percent) {}

  int Priority() const override { return 100; }
  bool CanApply(EnemyControllerBase& enemy) override;
  static bool AppliesTo(EnemyType type) { return type == EnemyType::Boss; }
  // A new record each time: Hp, More, minus the percent.
  ModifyStatDataList GetStatModifiers() override;

 private:
  float _hpBonusPercent;
};

}  // namespace emberwall
