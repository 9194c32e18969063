/*
 * Builds a hero's record from its table row, and unlocks an existing record in place.
 */
#include "player/legion_save_data.h"

#include "config/hero_basic_stat_global_data_config.h"

namespace emberwall {

LegionSaveData::LegionSaveData(const HeroBasicStatDataConfig& row)
    : LegionSaveData(row.id, row.tier, 1, 0, true, true) {}

void LegionSaveData::Unlock() {
  isUnlocked = true;
  isNew = true;
  // A level already reached is kept; only one below 1 is raised.
  if (level < 1) level = 1;
}

}  // namespace emberwall
