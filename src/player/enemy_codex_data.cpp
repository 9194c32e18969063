/*
 * Keeps the slain-progress records and answers the codex screens by scanning them in stored order.
 * Questions by kind or chapter first narrow the recorded ids through the codex table, then look
 * those ids up among the records again. The records are shared pointers, so a caller that changes
 * one it was given changes the save's own. Null entries are skipped in each scan.
 */
#include "player/enemy_codex_data.h"

#include <algorithm>
#include <utility>

#include "config/enemy_codex_global_data_config.h"

namespace emberwall {

// The caller checks first that the enemy has no record: a second one would be stored, yet lookups
// by id would keep returning the first. idCounter does not move here; SetNewCounter does that.
void EnemyCodexData::AddEnemySlainProgress(std::shared_ptr<EnemySlainProgress> progress) {
  enemySlainProgresses.push_back(std::move(progress));
}

std::shared_ptr<EnemySlainProgress> EnemyCodexData::GetEnemySlainProgressById(
    const std::string& enemy_id) const {
  for (const auto& record : enemySlainProgresses) {
    if (record && record->enemyId == enemy_id) return record;
  }
  return nullptr;
}

std::vector<std::string> EnemyCodexData::GetAllEnemyIds() const {
  std::vector<std::string> ids;
  for (const auto& record : enemySlainProgresses) {
    if (record) ids.push_back(record->enemyId);
  }
  return ids;
}

bool EnemyCodexData::HasUnClaimedReward() const {
  for (const auto& record : enemySlainProgresses) {
    if (record && (record->IsStatus(EQuestStatus::Completed) || record->isFirstDiscover)) return true;
  }
  return false;
}

// Nothing is paid here, so the rewards must be gathered before the call: afterwards the records no
// longer tell what was owed. Records in progress keep their status, but lose the discovery flag
// like the rest.
void EnemyCodexData::SetHasUnClaimedRewardFalse() {
  for (const auto& record : enemySlainProgresses) {
    if (!record) continue;
    if (record->IsStatus(EQuestStatus::Completed)) record->SetStatus(EQuestStatus::Claimed);
    record->isFirstDiscover = false;
  }
}

// The table picks the candidates of the wanted kinds, and one waiting record is enough. A record
// still in progress counts too while its first discovery is untaken. A candidate without a record
// is passed over.
bool EnemyCodexData::HasUnClaimed(const EnemyCodexGlobalDataConfig& codex,
                                  const std::vector<EnemyType>& types,
                                  const std::vector<std::string>& candidates) const {
  if (enemySlainProgresses.empty()) return false;
  for (const std::string& id : codex.GetAllEnemyIdsWithTypes(types, candidates)) {
    auto record = GetEnemySlainProgressById(id);
    if (record && (record->IsStatus(EQuestStatus::Completed) || record->isFirstDiscover)) return true;
  }
  return false;
}

namespace {
// Golem is left out because HasUnClaimedGolemRewards asks for it separately.
const std::vector<EnemyType> kSlainKinds = {EnemyType::Normal, EnemyType::Elite, EnemyType::MiniBoss,
                                            EnemyType::Boss};
}  // namespace

bool EnemyCodexData::HasUnClaimedGolemRewards(const EnemyCodexGlobalDataConfig& codex) const {
  return HasUnClaimed(codex, {EnemyType::Golem}, GetAllEnemyIds());
}

bool EnemyCodexData::HasUnClaimedEnemyRewards(const EnemyCodexGlobalDataConfig& codex) const {
  return HasUnClaimed(codex, kSlainKinds, GetAllEnemyIds());
}

bool EnemyCodexData::HasUnClaimedEnemyRewards(const EnemyCodexGlobalDataConfig& codex, int chapter_id) const {
  return HasUnClaimed(codex, kSlainKinds, GetEnemyIdsByChapter(codex, chapter_id));
}

// Walks the recorded ids rather than the presence list, which keeps record order: records a, b, c
// with c, a present give a, c.
std::vector<std::string> EnemyCodexData::GetEnemyIdsByChapter(const EnemyCodexGlobalDataConfig& codex,
                                                              int chapter_id) const {
  std::vector<std::string> present = codex.GetEnemyIdsPresentInChapter(chapter_id);
  std::vector<std::string> ids;
  for (const std::string& id : GetAllEnemyIds()) {
    if (std::find(present.begin(), present.end(), id) != present.end()) ids.push_back(id);
  }
  return ids;
}

// Loops over the records, not the ids, so the result keeps record order however the ids are
// sorted, and an id listed twice does not repeat its record.
std::vector<std::shared_ptr<EnemySlainProgress>> EnemyCodexData::RecordsOf(
    const std::vector<std::string>& ids) const {
  std::vector<std::shared_ptr<EnemySlainProgress>> records;
  for (const auto& record : enemySlainProgresses) {
    if (record && std::find(ids.begin(), ids.end(), record->enemyId) != ids.end()) records.push_back(record);
  }
  return records;
}

// No filter by kind: a recorded golem present in the chapter is included, unlike in the chapter
// form of HasUnClaimedEnemyRewards.
std::vector<std::shared_ptr<EnemySlainProgress>> EnemyCodexData::GetEnemySlainProgressesByChapter(
    const EnemyCodexGlobalDataConfig& codex, int chapter_id) const {
  return RecordsOf(GetEnemyIdsByChapter(codex, chapter_id));
}

std::vector<std::shared_ptr<EnemySlainProgress>> EnemyCodexData::GetGolemSlainProgresses(
    const EnemyCodexGlobalDataConfig& codex) const {
  return RecordsOf(codex.GetAllEnemyIdsWithTypes({EnemyType::Golem}, GetAllEnemyIds()));
}

std::vector<std::shared_ptr<EnemySlainProgress>> EnemyCodexData::GetEnemySlainProgressesByType(
    const EnemyCodexGlobalDataConfig& codex, EnemyType type) const {
  return RecordsOf(codex.GetAllEnemyIdsWithTypes({type}, GetAllEnemyIds()));
}

}  // namespace emberwall
