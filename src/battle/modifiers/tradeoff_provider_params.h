// The parameters that two tower trade-offs hand to their providers: a stat change for one enemy type, and the
// boss regeneration's share and pace. The trade-off rows carry them; a provider keeps a reference to its
// rule's record and never changes it. Both have names of their own: the tower's table records of the same
// trade-offs (config/) are other types, and one name for two types would mix their code in one program.
#pragma once

#include <memory>

#include "config/modify_stat_data.h"
#include "config/shared_enums.h"

namespace emberwall {

struct SiegeEnemyStatParam {
  EnemyType enemyType = EnemyType::None;
  std::shared_ptr<ModifyStatData> statData;
};

struct BossHpRegenParam {
  float regenPercent = 0;  // the share of maximum hit points each heal restores
  float cooldown = 0;      // seconds between heals
};

}  // namespace emberwall
