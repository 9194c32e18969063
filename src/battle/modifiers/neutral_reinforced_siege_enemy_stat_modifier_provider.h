// A trade-off's stat change for every enemy of one type (Elite, say): the same record for each of them.
#pragma once

#include <memory>
#include <string>

#include "battle/modifiers/enemy_stat_modifier_pipeline.h"
#include "battle/modifiers/tradeoff_provider_params.h"

namespace emberwall {

class NeutralReinforcedSiegeEnemyStatModifierProvider final : public IEnemyStatModifierProvider {
 public:
  explicit NeutralReinforcedSiegeEnemyStatModifierProvider(std::shared_ptr<const SiegeEnemyStatParam> param);

  int Priority() const override { return 100; }
  bool CanApply(EnemyControllerBase& enemy) override;
  bool AppliesTo(EnemyType type) const { return _debuffParam && type == _debuffParam->enemyType; }
  ModifyStatDataList GetStatModifiers() override;

  const std::string id;

 private:
  std::shared_ptr<const SiegeEnemyStatParam> _debuffParam;
};

}  // namespace emberwall
