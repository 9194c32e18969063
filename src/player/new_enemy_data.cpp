/*
 * Looks up entries by id, skipping null ones and taking the first match; asking about an unknown
 * kind adds nothing, while GetOrCreate appends it.
 */
#include "player/new_enemy_data.h"

namespace emberwall {

bool NewEnemyData::HasShown(const std::string& id) const {
  for (const auto& entry : entries) {
    if (entry && entry->id == id) return entry->shown;
  }
  return false;
}

std::shared_ptr<NewEnemyEntry> NewEnemyData::GetOrCreate(const std::string& id) {
  for (const auto& entry : entries) {
    if (entry && entry->id == id) return entry;
  }
  entries.push_back(std::make_shared<NewEnemyEntry>(id, false));
  return entries.back();
}

}  // namespace emberwall
