/*
 * Registers the enemy codex table and answers questions about its two lists: the enemy rows and
 * the chapters' presence lists. Chapter queries first copy the presence list and then filter the
 * enemy rows by it, so an id needs both a codex row and a place in the chapter to count.
 * Everything is a linear scan that builds a new result, with no index to keep in step. A table
 * rule checks that each row's texts exist.
 */
#include "config/enemy_codex_global_data_config.h"

#include <algorithm>

#include "config/global_data_config_reader.h"
#include "config/table_text.h"

namespace emberwall {

EMBER_TABLE(EnemyCodexConfig, EnemyCodexGlobalDataConfig, "EnemyCodexGlobalDataConfig", AtStart, 11)

namespace {
bool Contains(const std::vector<std::string>& ids, const std::string& id) {
  return std::find(ids.begin(), ids.end(), id) != ids.end();
}
}  // namespace

// An id such as "orc-2" gives "orc", so variants share one name and description. Without a "-",
// find returns npos and substr keeps the whole id.
std::string EnemyCodexDataConfig::TextKey() const { return id.substr(0, id.find('-')); }

std::string EnemyCodexDataConfig::GetName() const { return TableText(NAME_TABLE, TextKey()); }
std::string EnemyCodexDataConfig::GetDescription() const { return TableText(DESCRIPTION_TABLE, TextKey()); }

std::string EnemyCodexGlobalDataConfig::GetEnemyNameById(const std::string& id) const {
  const EnemyCodexDataConfig* row = GetEnemyCodexDataConfig(id);
  // The empty string here means that no row has the id; the text lookup is not tried.
  return row ? row->GetName() : std::string();
}

const EnemyCodexDataConfig* EnemyCodexGlobalDataConfig::GetEnemyCodexDataConfig(const std::string& id) const {
  for (const auto& row : enemyCodexDataConfigs) {
    // With duplicate ids the first row answers, so the name and type lookups by id agree on the
    // same row.
    if (row.id == id) return &row;
  }
  return nullptr;
}

EnemyType EnemyCodexGlobalDataConfig::GetEnemyTypeById(const std::string& id) const {
  const EnemyCodexDataConfig* row = GetEnemyCodexDataConfig(id);
  return row ? row->type : EnemyType::Normal;
}

std::vector<std::string> EnemyCodexGlobalDataConfig::GetAllCodexEnemyIds() const {
  std::vector<std::string> ids;
  for (const auto& row : enemyCodexDataConfigs) {
    // Checking the result so far, rather than sorting, removes duplicates while keeping row order.
    if (!row.id.empty() && !Contains(ids, row.id)) ids.push_back(row.id);
  }
  return ids;
}

std::vector<std::string> EnemyCodexGlobalDataConfig::GetAllGolemIds() const {
  std::vector<std::string> ids;
  for (const auto& row : enemyCodexDataConfigs) {
    if (row.type == EnemyType::Golem) ids.push_back(row.id);
  }
  return ids;
}

std::vector<std::string> EnemyCodexGlobalDataConfig::GetAllEnemyIdsWithTypes(
    const std::vector<EnemyType>& types, const std::vector<std::string>& ids) const {
  std::vector<std::string> result;
  for (const std::string& id : ids) {
    for (const auto& row : enemyCodexDataConfigs) {
      // Id and type are tested together, so a later row with the same id can still match when the
      // first has another type. The break keeps one given id from being added once per matching
      // row.
      if (row.id == id && std::find(types.begin(), types.end(), row.type) != types.end()) {
        result.push_back(id);
        break;
      }
    }
  }
  return result;
}

std::vector<std::string> EnemyCodexGlobalDataConfig::GetEnemyIdsPresentInChapter(int chapter_id) const {
  for (const auto& row : enemyChapterPresentDataConfigs) {
    // Only the first row of a chapter counts; a chapter without a row gives an empty list, the
    // same as a row that lists no enemies.
    if (row.chapterId == chapter_id) return row.enemyIds;
  }
  return {};
}

std::vector<std::string> EnemyCodexGlobalDataConfig::GetEnemyIdsWithTypeInChapter(EnemyType type,
                                                                                  int chapter_id) const {
  std::vector<std::string> present = GetEnemyIdsPresentInChapter(chapter_id);
  std::vector<std::string> ids;
  if (present.empty()) return ids;
  for (const auto& row : enemyCodexDataConfigs) {
    // Walking the codex rather than the presence list sets the order and drops present ids that
    // have no codex row.
    if (row.type == type && Contains(present, row.id)) ids.push_back(row.id);
  }
  return ids;
}

std::vector<EnemyType> EnemyCodexGlobalDataConfig::GetEnemyTypesInChapter(int chapter_id) const {
  std::vector<std::string> present = GetEnemyIdsPresentInChapter(chapter_id);
  std::vector<EnemyType> types;
  for (const auto& row : enemyCodexDataConfigs) {
    // Types come out in the order of their first present row: rows of Normal, Elite, Normal give
    // Normal, Elite.
    if (Contains(present, row.id) && std::find(types.begin(), types.end(), row.type) == types.end()) {
      types.push_back(row.type);
    }
  }
  return types;
}

}  // namespace emberwall

namespace emberwall {

TABLE_RULE(CodexEnemiesHaveNamesAndDescriptions) {
  const auto* codex = tables.Get<EnemyCodexGlobalDataConfig>("EnemyCodexGlobalDataConfig");
  if (!codex) return;
  for (std::size_t i = 0; i < codex->enemyCodexDataConfigs.size(); ++i) {
    const auto& row = codex->enemyCodexDataConfigs[i];
    std::string place = "enemyCodexDataConfigs[" + std::to_string(i) + "].id";
    tables.RequireText(report, "EnemyCodexGlobalDataConfig.json", place, EnemyCodexDataConfig::NAME_TABLE,
                       row.TextKey());
    tables.RequireText(report, "EnemyCodexGlobalDataConfig.json", place,
                       EnemyCodexDataConfig::DESCRIPTION_TABLE, row.TextKey());
    tables.RequireText(report, "EnemyCodexGlobalDataConfig.json", place + ".combatType", "EnemyCombatType",
                       ember::EnumName(row.combatType));
  }
}

}  // namespace emberwall
