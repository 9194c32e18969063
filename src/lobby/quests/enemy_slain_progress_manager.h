// The enemy codex family: one record per enemy id slain at least once, made by the first kill report of the
// id. The record holds the first-discovery reward until it is claimed and climbs the enemy's kill ladder,
// one claim a step.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "lobby/quests/subject.h"
#include "player/enemy_slain_progress.h"

namespace emberwall {

struct QuestTables;
class QuestHost;
class EnemyCodexData;

class EnemySlainProgressSubject : public Subject<std::string> {
 public:
  void Bind(std::shared_ptr<const QuestTables> tables, std::shared_ptr<QuestHost> host);
  void LoadData(EnemyCodexData& section);
  // Counts the kills on the enemy's record, making it (first discovery, the next id) on its first kill; the
  // threshold is the record's own step target, whatever is passed. An empty id is ignored.
  void Notify(const std::string& id, int amount, const std::optional<BigNumber>& threshold) override;
  void TryClaimFirstDiscoveryReward(const std::string& id);

  std::vector<std::shared_ptr<EnemySlainProgress>> enemySlainProgresses;

 private:
  std::shared_ptr<const QuestTables> tables_;
  std::shared_ptr<QuestHost> host_;
};

class EnemySlainProgressManager {
 public:
  void Bind(std::shared_ptr<const QuestTables> tables, std::shared_ptr<QuestHost> host);
  void Init();
  void NotifyEnemySlainProgress(const std::string& enemy_id, int kills);
  void TryClaimFirstDiscoveryEnemyReward(const std::string& id) { subject_.TryClaimFirstDiscoveryReward(id); }
  // One step on the enemy's ladder: the claim at the last step closes the record, any other moves it to the
  // next step, Completed at once when the kills already reach it.
  void TryClaimEnemySlainProgressReward(const std::string& enemy_id);
  bool HasUnClaimedReward() const;
  EnemySlainProgressSubject& Subject() { return subject_; }

 private:
  std::shared_ptr<const QuestTables> tables_;
  std::shared_ptr<QuestHost> host_;
  EnemySlainProgressSubject subject_;
};

}  // namespace emberwall
