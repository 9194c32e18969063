// InfinityTowerManager is the infinity tower's run service. It keeps the trade-offs taken in this run and
// their rules, draws the offer of the trade-off screen, counts its refreshes, moves the tower on to its next
// floor once a trade-off (or, when every one is taken, a tower card) is chosen, and keeps the record of the
// enemies that hit the wall, which a fire trade-off's kill reward reads.
//
// Every floor goes on from exactly one place: a pick of the trade-off screen, the end of a tower card's pick,
// or at once when there is no card to offer. The rules of the taken trade-offs are switched off at CleanUp,
// so nothing of this run stays hooked into a later one.
#pragma once

#include <any>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "battle/flow/game_mode_service.h"
#include "foundation/event_dispatcher.h"
#include "foundation/game_enums.h"
#include "foundation/singleton.h"

namespace emberwall {

class EnemyControllerBase;
class InfinityTowerLevelManager;
class InfinityTowerTradeoffBase;
class LevelManager;
struct InGameCardDataConfig;
struct InfinityTowerTradeoffDataConfig;
struct WallDamagedEvent;
class InfinityTowerGlobalDataConfig;
enum class EInfinityTowerTradeoffType : int;

// The enemies that have hit the wall in this run and are still alive.
class InfinityTowerDamagedWallTracker {
 public:
  void Register();
  void Unregister();
  bool HasEnemyDamagedWall(const EnemyControllerBase* enemy) const;

  void OnWallDamaged(const WallDamagedEvent& e);
  void OnEnemySlain(const std::any& payload);

 private:
  std::set<const EnemyControllerBase*> _enemiesDamagedWall;
  EventDispatcher::Handle slain_;
  bool registered_ = false;
};

class InfinityTowerManager : public Singleton<InfinityTowerManager>, public GameModeService {
 public:
  ~InfinityTowerManager() override;

  // The run's start-up and tear-down.
  void StartRun(emberwall::LevelManager& level) override {
    Init();
    SetLevelManager(&level);
  }
  void EndRun() override { CleanUp(); }

  void Init() override;
  void CleanUp() override;
  // Keeps the level when it is the tower's, otherwise none.
  void SetLevelManager(LevelManager* level);

  int RemainingTradeoffCount() const;
  bool HasUnSelectedTradeoff() const;
  bool HasTradeoff(EInfinityTowerTradeoffType type) const;
  // `amount` distinct rows not taken yet, then empty entries: 3 of them when enough rows remain, else as many
  // as the rows fall short. A screen of three cards reads the first three.
  std::vector<const InfinityTowerTradeoffDataConfig*> GetRandomTradeoffs(int amount) const;
  void RefreshTradeOff() { --currentRefreshAmount; }
  // Takes the trade-off, switches its rule on and climbs to the next floor.
  void ActiveTradeoff(const InfinityTowerTradeoffDataConfig& row);
  // The floor's last wave is done and its field empty: the trade-off screen, or the tower cards once every
  // trade-off is taken.
  void PendingNextFloor();
  // `amount` distinct tower cards of the tier whose effect can act now.
  std::vector<const InGameCardDataConfig*> GetRandomCardsByTier(HeroTier tier, int amount);

  int CurrentRefreshAmount() const { return currentRefreshAmount; }
  InfinityTowerDamagedWallTracker* DamagedWallTracker() { return damagedWallTracker.get(); }
  InfinityTowerLevelManager* LevelManager() const;
  const std::vector<EInfinityTowerTradeoffType>& Tradeoffs() const { return selectedTradeOffTradeoffs; }
  const std::vector<std::string>& TradeOffIds() const { return selectedTradeOffIds; }
  const std::vector<std::shared_ptr<InfinityTowerTradeoffBase>>& Rules() const { return tradeoffs; }
  static const InfinityTowerGlobalDataConfig* InfinityTowerConfig();

 private:
  void ClimbToNextFloor();

  ember::Ref<InfinityTowerLevelManager> infinityTowerLevelManager;
  std::shared_ptr<InfinityTowerDamagedWallTracker> damagedWallTracker;
  std::vector<EInfinityTowerTradeoffType> selectedTradeOffTradeoffs;
  std::vector<std::shared_ptr<InfinityTowerTradeoffBase>> tradeoffs;
  std::vector<std::string> selectedTradeOffIds;
  std::set<const InfinityTowerTradeoffDataConfig*> _selectedTradeoffDataConfigs;
  std::vector<const InGameCardDataConfig*> _validCards;
  int currentRefreshAmount = 0;
  bool initialised_ = false;

  DESCRIBE(InfinityTowerManager, ember::Component)
};

}  // namespace emberwall
