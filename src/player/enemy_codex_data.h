// The save's enemy codex: one slain-progress record per enemy the player has ever slain, in order of
// discovery. Records are never removed; `idCounter` is the id of the next discovery and only grows.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "config/shared_enums.h"
#include "engine/core/type_info.h"
#include "player/enemy_slain_progress.h"

namespace emberwall {

class EnemyCodexGlobalDataConfig;

class EnemyCodexData {
 public:
  int idCounter = 0;
  std::vector<std::shared_ptr<EnemySlainProgress>> enemySlainProgresses;

  void AddEnemySlainProgress(std::shared_ptr<EnemySlainProgress> progress);
  // The first record of the enemy (ids compare exactly, letter case too), or null.
  std::shared_ptr<EnemySlainProgress> GetEnemySlainProgressById(const std::string& enemy_id) const;
  void SetNewCounter() { idCounter += 1; }
  std::vector<std::string> GetAllEnemyIds() const;
  // Some record is Completed or still holds its first-discovery reward.
  bool HasUnClaimedReward() const;
  // The codex screen's claim-all: every Completed record Claimed, every first discovery taken.
  void SetHasUnClaimedRewardFalse();
  // Counting happens on the records themselves; these two ask nothing of the section.
  void AddEnemySlainProgress(const std::string&) {}
  void UpdateEnemySlainProgress(const std::string&, int) {}

  // The red dots by kind: a reward waits on a record of a golem, or of any other slain kind (in the
  // chapter, when one is named). Ids without a codex row are not counted.
  bool HasUnClaimedGolemRewards(const EnemyCodexGlobalDataConfig& codex) const;
  bool HasUnClaimedEnemyRewards(const EnemyCodexGlobalDataConfig& codex) const;
  bool HasUnClaimedEnemyRewards(const EnemyCodexGlobalDataConfig& codex, int chapter_id) const;
  // Recorded ids, in record order, that the chapter's presence list holds.
  std::vector<std::string> GetEnemyIdsByChapter(const EnemyCodexGlobalDataConfig& codex,
                                                int chapter_id) const;
  std::vector<std::shared_ptr<EnemySlainProgress>> GetEnemySlainProgressesByChapter(
      const EnemyCodexGlobalDataConfig& codex, int chapter_id) const;
  std::vector<std::shared_ptr<EnemySlainProgress>> GetGolemSlainProgresses(
      const EnemyCodexGlobalDataConfig& codex) const;
  std::vector<std::shared_ptr<EnemySlainProgress>> GetEnemySlainProgressesByType(
      const EnemyCodexGlobalDataConfig& codex, EnemyType type) const;

  DESCRIBE(EnemyCodexData, void, idCounter, enemySlainProgresses)

 private:
  bool HasUnClaimed(const EnemyCodexGlobalDataConfig& codex, const std::vector<EnemyType>& types,
                    const std::vector<std::string>& candidates) const;
  std::vector<std::shared_ptr<EnemySlainProgress>> RecordsOf(const std::vector<std::string>& ids) const;
};

}  // namespace emberwall
