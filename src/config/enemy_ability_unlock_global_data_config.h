// Which abilities each enemy unlocks: behaviours its ability caster applies when it is set up, and the
// ability templates (by name) it fights with copies of. The raid bosses have a table of the same shape.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "config/global_data_config.h"
#include "engine/core/type_info.h"

namespace emberwall {

// An ability-unlock behaviour of an enemy; the enemy layer derives the kinds.
class EnemyBehaviour : public ember::Record {
 public:
  DESCRIBE(EnemyBehaviour, void)
};

struct EnemyUnlockDataConfig {
  std::string enemyId;
  std::vector<std::shared_ptr<EnemyBehaviour>> unlockBehaviours;
  DESCRIBE(EnemyUnlockDataConfig, void, enemyId, unlockBehaviours)
};

const EnemyUnlockDataConfig* FindEnemyUnlock(const std::vector<EnemyUnlockDataConfig>& rows,
                                             const std::string& enemy_id);
// The template of that ability id among `abilities`; empty when none.
std::string FindEnemyAbility(const std::vector<std::string>& abilities, const std::string& id);

class EnemyAbilityUnlockGlobalDataConfig final : public GlobalDataConfig {
 public:
  std::string_view SheetLoadName() const override { return "EnemyAbilityUnlockGlobalDataConfig"; }

  const EnemyUnlockDataConfig* GetEnemyUnlockDataConfig(const std::string& enemy_id) const {
    return FindEnemyUnlock(enemyUnlockDataConfigs, enemy_id);
  }
  std::string GetEnemyActiveAbility(const std::string& id) const {
    return FindEnemyAbility(enemyActiveAbilities, id);
  }

  std::vector<EnemyUnlockDataConfig> enemyUnlockDataConfigs;
  std::vector<std::string> enemyActiveAbilities;  // ability templates by name (= ability id)

  DESCRIBE(EnemyAbilityUnlockGlobalDataConfig, void, enemyUnlockDataConfigs, enemyActiveAbilities)
};

}  // namespace emberwall
