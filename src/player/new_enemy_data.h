// Which enemy kinds the in-run pop-up has already introduced: a kind is shown once in the player's life.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/type_info.h"

namespace emberwall {

struct NewEnemyEntry {
  std::string id;  // enemy id
  bool shown = false;

  NewEnemyEntry() = default;
  NewEnemyEntry(std::string enemy_id, bool was_shown) : id(std::move(enemy_id)), shown(was_shown) {}

  DESCRIBE(NewEnemyEntry, void, id, shown)
};

class NewEnemyData {
 public:
  std::vector<std::shared_ptr<NewEnemyEntry>> entries;

  bool HasShown(const std::string& id) const;
  // The entry of the id, appended unshown when there is none.
  std::shared_ptr<NewEnemyEntry> GetOrCreate(const std::string& id);
  void MarkShown(const std::string& id) { GetOrCreate(id)->shown = true; }

  DESCRIBE(NewEnemyData, void, entries)
};

}  // namespace emberwall
