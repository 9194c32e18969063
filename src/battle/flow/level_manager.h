// The current level: its waves, its wall, the coin price of a spin and its step, and its result. Enemies
// read the wall they walk to from it; the result screens pay the end rewards through it, once.
#pragma once

#include <memory>

#include "battle/flow/level_result.h"
#include "engine/core/object.h"
#include "engine/core/property.h"
#include "foundation/singleton.h"
#include "platform/analytics.h"

namespace emberwall {

class PlayerWallController;

// TODO(run-orchestration): the level flows of every mode; until they exist a level holds its wall, a price
// that never rises and affords no spin, and its result.
class LevelManager : public Singleton<LevelManager> {
 public:
  ember::Ref<PlayerWallController> playerWall;  // the wall the level found in the scene; empty without one

  virtual int GetSummonPrice() const { return summonPrice->Value(); }
  // The run's coins, rounded half to even, at least the price; free spins are not considered.
  virtual bool IsEnoughCoinsToSummon() const { return false; }
  // The fields the mode adds to its level's analytics events.
  virtual void AddLevelStartAnalyticsFields(ember::platform::AnalyticsFields&) const {}
  // After each paid spin.
  void IncreaseSummoningCost() {}
  // Credits the run's end rewards to the wallet, once per level: every way out of a result screen calls
  // it, and only the first call pays. False when they were paid already.
  bool GrantUnpaidRewards(const GameResourceList& rewards);
  bool AreRewardsGranted() const { return rewardsGranted; }

  ember::Property<int>& SummonPrice() { return *summonPrice; }
  PlayerWallController* PlayerWall() const;
  LevelResult& GetLevelResult() { return *levelResult; }
  int CurrentWave() const { return currentWave; }

 protected:
  std::shared_ptr<LevelResult> levelResult = std::make_shared<LevelResult>();
  std::shared_ptr<ember::Property<int>> summonPrice = std::make_shared<ember::Property<int>>(0);
  int currentWave = 0;
  bool rewardsGranted = false;

  DESCRIBE(LevelManager, ember::Component)
};

}  // namespace emberwall
