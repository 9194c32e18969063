// The level flows of the two dungeon gates, the golden dwarf warehouse and the spell caster archives. A
// gate run is one boss against a countdown: `Init` brings out the gate's boss, the mode's service puts the
// player's starting heroes on the board, and `Begin` frees them and starts the countdown. Slaying the boss
// wins the gate; the countdown running out or the wall falling loses it. There are no waves and no revive
// offer, and the end settles only online.
//
// A win pays the gate's main reward (growing with the gate) and its gems, and opens the next gate. Both
// are written in the one save of the end, so a game closed or killed on the result screen has its reward
// and its gate together, and leaving the screen pays nothing again.
#pragma once

#include <memory>
#include <string>

#include "battle/flow/level_manager.h"
#include "config/game_resource.h"

namespace emberwall {

class DungeonGateData;
class DungeonGateGlobalDataConfig;

// What tells the two gates apart, by their play mode (null, or 0, for any other mode): the save section,
// the table, and the main reward's amount for a gate.
DungeonGateData* DungeonGateSave(EGamePlayMode mode);
const DungeonGateGlobalDataConfig* DungeonGateTable(EGamePlayMode mode);
double DungeonGateReward(EGamePlayMode mode, int gate);

class DungeonGateLevelManager : public LevelManager {
 public:
  void Init() override;
  void CleanUp() override;
  void AddLevelStartAnalyticsFields(ember::platform::AnalyticsFields& fields) const override;
  std::string GetLevelStartAnalyticsKey() const override;
  // The heroes' reach, the heroes freed, the countdown started.
  void Begin() override;
  std::optional<BannerLine> OpeningBannerLine() const override;
  // The wall fell, or the countdown ran out: the gate is lost unless it is already decided.
  void Lose() override;
  ember::Task<> EndLevelAsync() override;

  // The gate being fought: the save's gate to fight when the run began.
  int GateId() const { return gateId; }
  // The win's rewards of a gate: the main reward and the gems, those of 0 or less left out.
  GameResourceList DetermineRewards(int gate) const;
  const GameResourceList& EndGameRewards() const { return *endGameRewards; }

  DESCRIBE(DungeonGateLevelManager, LevelManager)

 protected:
  // What tells the two gates apart.
  virtual std::string BossId() const { return {}; }
  virtual EGamePlayMode Mode() const { return EGamePlayMode::None; }

  int gateId = 1;
  std::shared_ptr<GameResourceList> endGameRewards = std::make_shared<GameResourceList>();
};

class GoldenDwarfLevelManager : public DungeonGateLevelManager {
 public:
  static constexpr const char* STR_BOSS_ID = "BG";
  DESCRIBE(GoldenDwarfLevelManager, DungeonGateLevelManager)

 protected:
  std::string BossId() const override { return STR_BOSS_ID; }
  EGamePlayMode Mode() const override { return EGamePlayMode::GoldenDwarfWarehouse; }
};

class SpellCasterLevelManager : public DungeonGateLevelManager {
 public:
  static constexpr const char* STR_BOSS_ID = "BP";
  DESCRIBE(SpellCasterLevelManager, DungeonGateLevelManager)

 protected:
  std::string BossId() const override { return STR_BOSS_ID; }
  EGamePlayMode Mode() const override { return EGamePlayMode::SpellCasterArchives; }
};

}  // namespace emberwall
