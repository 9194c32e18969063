#include "player/enemy_codex_data.h"

#include <utility>

namespace emberwall {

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

}  // namespace emberwall
