// Enemy stats by enemy id: hit points, armour, damage, attack period, range, speed, rage, the elements it is
// weak to or resists, the statuses it shrugs off and the run resource its kill pays. The row is also the
// stat row of the raid bosses and the resource bosses. Masks are written as lists of member names
// ("weaknessMask": ["Fire", "Ice"]) and read as bit sets.
#pragma once

#include <string>
#include <vector>

#include "config/game_resource.h"
#include "config/global_data_config.h"
#include "config/shared_enums.h"
#include "config/table_enums.h"
#include "engine/core/property.h"

namespace emberwall {

EMBER_ENUM(EEnemyStatus, None = 0, Stunned = 1, Frozen = 2, Slowed = 4, KnockedBack = 8, FootLocked = 16,
           Exploded = 32, Poisoned = 64, DeathPending = 128, Pulled = 256, Shielded = 512,
           KnockedBackImmune = 1024)

// The bit of an element in an EElementMask; 0 for None.
int ElementBit(ElementType element);

struct EnemyBasicStatDataConfig {
  std::string id;
  std::string name;
  EnemyType type = EnemyType::None;
  EEnemyAnatomy anatomy = EEnemyAnatomy::None;
  std::vector<EEnemyStatus> immuneStatuses;
  std::vector<ElementType> weaknessMask;
  std::vector<ElementType> resistMask;  // weakness is tested first
  ember::Property<BigNumber> hp;
  int armor = 0;
  float dps = 0;  // damage of one attack
  float hps = 0;  // seconds between two attacks
  float attackRange = 0;
  float moveSpeed = 0;
  int rage = 0;  // 0: no ultimate
  int rageRegen = 0;
  InGameResource inGameResource;  // paid for the kill

  int ImmuneStatuses() const;
  int WeaknessMask() const;
  int ResistMask() const;

  DESCRIBE(EnemyBasicStatDataConfig, void, id, name, type, anatomy, immuneStatuses, weaknessMask, resistMask,
           hp, armor, dps, hps, attackRange, moveSpeed, rage, rageRegen, inGameResource)
};

const EnemyBasicStatDataConfig* FindEnemyStat(const std::vector<EnemyBasicStatDataConfig>& rows,
                                              const std::string& id);

class EnemyBasicStatGlobalDataConfig final : public GlobalDataConfig {
 public:
  std::string_view SheetLoadName() const override { return "EnemyBasicStatGlobalDataConfig"; }

  const EnemyBasicStatDataConfig* GetEnemyBasicStatDataConfig(const std::string& id) const {
    return FindEnemyStat(enemyBasicStatDataConfigs, id);
  }
  // Normal for an id no row holds.
  EnemyType GetEnemyType(const std::string& id) const;
  // "EnemyName" by the whole id (no cut at "-").
  static std::string GetNameById(const std::string& id);
  int GetCount() const { return static_cast<int>(enemyBasicStatDataConfigs.size()); }

  std::vector<EnemyBasicStatDataConfig> enemyBasicStatDataConfigs;

  DESCRIBE(EnemyBasicStatGlobalDataConfig, void, enemyBasicStatDataConfigs)
};

}  // namespace emberwall
