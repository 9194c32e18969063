/*
 * Spawns a gate's boss with hit points scaled to the gate being fought. SpawnRaidBoss takes the
 * boss from its pool, asks the subclass for gate and mode, and turns them into a percent through
 * the mode's table. The gate is read from the level at spawn time, so the level has to be running
 * by then.
 */
#include "battle/waves/dungeon_gate_mob_manager.h"

#include <memory>

#include "battle/enemies/enemy_controller_base.h"
#include "battle/flow/game_manager.h"
#include "battle/flow/modes/dungeon_gate_level_manager.h"
#include "battle/modifiers/modify_stat_data_list.h"
#include "config/dungeon_gate_global_data_config.h"
#include "config/formulas.h"
#include "config/modify_stat_data.h"

namespace emberwall {

namespace {

template <typename Level>
const Level* RunningLevel() {
  const GameManager* game = GameManager::Find();
  // The cast gives null when another mode's level is running, and GateId then answers 0.
  return game ? dynamic_cast<const Level*>(game->GetLevelManager()) : nullptr;
}

}  // namespace

double DungeonGateMobManager::GateBossHpPercent(int gateId, const DungeonGateGlobalDataConfig& table) {
  return Formula::GetEnemyHpScaleByStage(0, gateId, table.aGate, table.rGate);
}

void DungeonGateMobManager::SpawnRaidBoss(const std::string& bossId) {
  const PoolEntry* entry = GetEnemyPoolEntry(bossId);
  if (!entry) return;
  EnemyControllerBase* boss = SpawnFromPool(*entry, GetBossRaidSpawnPoint());
  if (!boss) return;
  const DungeonGateGlobalDataConfig* table = DungeonGateTable(Mode());
  // Without a table the percent is 0, yet the boss is still set up with that modifier.
  const double percent = table ? GateBossHpPercent(GateId(), *table) : 0;
  ModifyStatDataList modifiers{std::make_shared<ModifyStatData>(EStatType::Hp, EValueModifyType::Percent,
                                                                static_cast<float>(percent))};
  boss->OnInit(modifiers, nullptr);
}

int GoldenDwarfMobManager::GateId() const {
  const auto* level = RunningLevel<GoldenDwarfLevelManager>();
  return level ? level->GateId() : 0;
}

int SpellCasterMobManager::GateId() const {
  const auto* level = RunningLevel<SpellCasterLevelManager>();
  return level ? level->GateId() : 0;
}

}  // namespace emberwall
