/*
 * Two linear searches that take their list as an argument, so tables of the same shape can share
 * them.
 */
#include "config/enemy_ability_unlock_global_data_config.h"

#include "config/global_data_config_reader.h"

namespace emberwall {

EMBER_TABLE(EnemyAbilityUnlockConfig, EnemyAbilityUnlockGlobalDataConfig,
            "EnemyAbilityUnlockGlobalDataConfig", AtStart, 12)

const EnemyUnlockDataConfig* FindEnemyUnlock(const std::vector<EnemyUnlockDataConfig>& rows,
                                             const std::string& enemy_id) {
  for (const auto& row : rows) {
    if (row.enemyId == enemy_id) return &row;
  }
  return nullptr;
}

// The match is exact, so the result equals `id` or is empty: in effect a test of whether the
// ability is listed.
std::string FindEnemyAbility(const std::vector<std::string>& abilities, const std::string& id) {
  for (const std::string& ability : abilities) {
    if (ability == id) return ability;
  }
  return {};
}

}  // namespace emberwall
