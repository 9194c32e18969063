// Pays the run's income: each kill's reward (coins through the reward modifiers, with the MoreGift cards'
// bonus, or spirit), a boss's spirit, the golem's extras, the boss-raid health-stage coins, a wave's rewards
// after the Hand artifact's interest, and the refund of a hero that could not be placed. It also batches the
// death sounds of enemies that die together and counts kills for the enemy codex.
#pragma once

#include <any>
#include <string>
#include <utility>
#include <vector>

#include "config/game_resource.h"
#include "engine/async/task.h"
#include "engine/core/math.h"
#include "foundation/event_dispatcher.h"
#include "foundation/singleton.h"

namespace emberwall {

class UserInGameResourceManager final : public Singleton<UserInGameResourceManager> {
 public:
  struct PendingDeathSound {
    ember::Vec2 Position;
    std::string Clip;
  };

  // Registers the five handlers and reads the Hand artifact's interest.
  void Init() override;
  // Pays a wave's rewards at once, each with its full amount; a null list pays nothing.
  void EarnRewardAfterWave(const std::vector<InGameResource>* waveRewards);

  float CoinRewardsByArtifact() const { return _coinRewardsByArtifact; }
  const std::vector<PendingDeathSound>& PendingDeathSounds() const { return _pendingDeathSounds; }

 private:
  void OnDestroy() override;
  void HandleWaveSurvived(const std::any& payload);
  void HandleEnemySlain(const std::any& payload);
  void HandleFullSlotHero(const std::any& payload);
  void HandleBossSlain(const std::any& payload);
  void HandleBossHealthReward(const std::any& payload);
  ember::Task<void> PayWaveRewards(std::vector<InGameResource> rewards, bool hasRewards);
  ember::Task<void> PlayDeathSoundBatch();

  std::vector<PendingDeathSound> _pendingDeathSounds;
  float _coinRewardsByArtifact = 0;
  float _batchTime = 0.05f;
  int _maxBatchDeathSound = 5;
  std::vector<std::pair<EventID, EventDispatcher::Handle>> listeners_;

 public:
  DESCRIBE(UserInGameResourceManager, ember::Component)
};

}  // namespace emberwall
