// The enemy codex: each enemy's type, combat type, tier and texts, and which enemies appear in which chapter.
#pragma once

#include <string>
#include <vector>

#include "config/global_data_config.h"
#include "config/shared_enums.h"

namespace emberwall {

EMBER_ENUM(EEnemyCombatType, None = 0, Melee = 1, Ranged = 2, Mixed = 3)

struct EnemyCodexDataConfig {
  static constexpr const char* NAME_TABLE = "EnemyName";
  static constexpr const char* DESCRIPTION_TABLE = "EnemyDescription";

  std::string id;
  std::string name;  // authoring name
  EnemyType type = EnemyType::None;
  EEnemyCombatType combatType = EEnemyCombatType::None;
  HeroTier tier = HeroTier::Common;
  std::string description;  // authoring text

  // The key of the enemy's texts: the id before its first "-".
  std::string TextKey() const;
  std::string GetName() const;         // "EnemyName" by the text key
  std::string GetDescription() const;  // "EnemyDescription" by the text key

  DESCRIBE(EnemyCodexDataConfig, void, id, name, type, combatType, tier, description)
};

struct EnemyChapterPresentDataConfig {
  EnemyChapterPresentDataConfig() = default;
  explicit EnemyChapterPresentDataConfig(int chapter) : chapterId(chapter) {}
  int chapterId = 0;
  std::vector<std::string> enemyIds;
  DESCRIBE(EnemyChapterPresentDataConfig, void, chapterId, enemyIds)
};

class EnemyCodexGlobalDataConfig final : public GlobalDataConfig {
 public:
  std::string_view SheetLoadName() const override { return "EnemyCodexGlobalDataConfig"; }

  const EnemyCodexDataConfig* GetEnemyCodexDataConfig(const std::string& id) const;
  // Normal for an id no row holds.
  EnemyType GetEnemyTypeById(const std::string& id) const;
  // The row's name; empty when there is no row.
  std::string GetEnemyNameById(const std::string& id) const;
  // Each id once, in row order, empty ids skipped.
  std::vector<std::string> GetAllCodexEnemyIds() const;
  // Every Golem row's id, duplicates kept.
  std::vector<std::string> GetAllGolemIds() const;
  // The given ids, in their order and with their repetitions, that have a codex row of one of the types.
  std::vector<std::string> GetAllEnemyIdsWithTypes(const std::vector<EnemyType>& types,
                                                   const std::vector<std::string>& ids) const;
  std::vector<std::string> GetAllEnemyIdsWithTypes(const std::vector<EnemyType>& types,
                                                   const std::vector<std::string>& ids,
                                                   int chapter_id) const {
    return GetAllEnemyIdsWithTypes(types, ids);
  }
  // A copy of the chapter's presence list.
  std::vector<std::string> GetEnemyIdsPresentInChapter(int chapter_id) const;
  // In codex order.
  std::vector<std::string> GetEnemyIdsWithTypeInChapter(EnemyType type, int chapter_id) const;
  std::vector<EnemyType> GetEnemyTypesInChapter(int chapter_id) const;

  std::vector<EnemyCodexDataConfig> enemyCodexDataConfigs;
  std::vector<EnemyChapterPresentDataConfig> enemyChapterPresentDataConfigs;

  DESCRIBE(EnemyCodexGlobalDataConfig, void, enemyCodexDataConfigs, enemyChapterPresentDataConfigs)
};

}  // namespace emberwall
