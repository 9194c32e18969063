/*
 * Keeps per-enemy kill records in step with the codex section and moves them up their reward
 * ladders. A kill report goes through the manager to the subject, which updates the first record
 * with that enemy id or creates one and adds it to the section. Bind has to come before Init,
 * because Init reads the section through the bound host.
 */
#include "lobby/quests/enemy_slain_progress_manager.h"

#include <utility>

#include "lobby/quests/quest_host.h"
#include "lobby/quests/quest_tables.h"
#include "player/enemy_codex_data.h"

namespace emberwall {

void EnemySlainProgressSubject::Bind(std::shared_ptr<const QuestTables> tables,
                                     std::shared_ptr<QuestHost> host) {
  tables_ = std::move(tables);
  host_ = std::move(host);
}

void EnemySlainProgressSubject::LoadData(EnemyCodexData& section) {
  for (const auto& record : section.enemySlainProgresses) {
    if (!record) continue;
    enemySlainProgresses.push_back(record);
    AddObserver(record);
  }
}

// Reaches the one matching record directly, not through the observer list, because the target
// depends on that record's own step.
void EnemySlainProgressSubject::Notify(const std::string& id, int amount, const std::optional<BigNumber>&) {
  if (id.empty()) return;
  for (const auto& record : enemySlainProgresses) {
    if (record->enemyId == id) {
      record->OnNotify(id, amount, tables_->GetSlainTargetAmount(id, record->step));
      return;
    }
  }
  EnemyCodexData& codex = host_->CodexData();
  // The record reads idCounter before SetNewCounter runs, so the order of these two lines decides
  // which id it gets.
  auto record = std::make_shared<EnemySlainProgress>(codex.idCounter, id, true);
  codex.SetNewCounter();
  record->OnNotify(id, amount, tables_->GetSlainTargetAmount(id, 0));
  codex.AddEnemySlainProgress(record);
  enemySlainProgresses.push_back(record);
  AddObserver(record);
}

void EnemySlainProgressSubject::TryClaimFirstDiscoveryReward(const std::string& id) {
  for (const auto& record : enemySlainProgresses) {
    if (record->enemyId == id) {
      record->SetFirstDiscover(false);
      return;
    }
  }
}

void EnemySlainProgressManager::Bind(std::shared_ptr<const QuestTables> tables,
                                     std::shared_ptr<QuestHost> host) {
  tables_ = tables;
  host_ = host;
  subject_.Bind(std::move(tables), std::move(host));
}

void EnemySlainProgressManager::Init() {
  // LoadData only appends, so a second Init on the old subject would list each record twice. The
  // fresh subject has no tables or host, hence the Bind before the load.
  subject_ = EnemySlainProgressSubject();
  subject_.Bind(tables_, host_);
  subject_.LoadData(host_->CodexData());
}

void EnemySlainProgressManager::NotifyEnemySlainProgress(const std::string& enemy_id, int kills) {
  subject_.Notify(enemy_id, kills, std::nullopt);
}

void EnemySlainProgressManager::TryClaimEnemySlainProgressReward(const std::string& enemy_id) {
  std::shared_ptr<EnemySlainProgress> record = host_->CodexData().GetEnemySlainProgressById(enemy_id);
  if (!record || record->IsStatus(EQuestStatus::Claimed)) return;
  if (record->IsLastStep()) {
    record->SetStatus(EQuestStatus::Claimed);
    return;
  }
  record->step += 1;
  if (tables_->IsProgressOnLastStep(enemy_id, record->step)) record->SetLastStep(true);
  // Kills are a running total that the claim does not reset. With targets 50, 100 and 200 and 120
  // kills, claiming step 0 leaves step 1 Completed, and claiming that leaves step 2 InProgress.
  bool reached = BigNumber(record->currentProgress) >= tables_->GetSlainTargetAmount(enemy_id, record->step);
  record->SetStatus(reached ? EQuestStatus::Completed : EQuestStatus::InProgress);
}

bool EnemySlainProgressManager::HasUnClaimedReward() const { return host_->CodexData().HasUnClaimedReward(); }

}  // namespace emberwall
