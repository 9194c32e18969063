/*
 * Brings the modes' save sections up to date, creating missing ones, and saves only when a reset
 * took place. Init runs both checks once for a day or week that changed while the game was closed,
 * then subscribes them to the UTC day and week events. Both need the save and the config tables,
 * and do nothing while there is no user data.
 */
#include "lobby/modes/game_mode_manager.h"

#include "config/boss_raid_global_data_config.h"
#include "config/dungeon_gate_global_data_config.h"
#include "config/global_data_config_loader.h"
#include "player/boss_raid_data.h"
#include "player/dungeon_gate_data.h"
#include "player/user_data.h"
#include "player/user_data_manager.h"
#include "player/user_login_service.h"

namespace emberwall {
namespace {

template <typename Section>
bool ResetGate(std::shared_ptr<Section>& section, const DungeonGateGlobalDataConfig* gate) {
  if (!gate) return false;
  // A save without the section gets an empty one first, so the reset has something to fill.
  if (!section) section = std::make_shared<Section>();
  return section->TryResetDaily(gate->bliztChance);
}

}  // namespace

void GameModeManager::Init() {
  NewDayGameMode();
  NewWeekGameMode();
  UserLoginService::OnNewUtcWeek(ember::Lifetime(*this), [this](DateTime) { NewWeekGameMode(); });
  UserLoginService::OnNewUtcDay(ember::Lifetime(*this), [this](DateTime) { NewDayGameMode(); });
}

void GameModeManager::NewDayGameMode() {
  UserDataManager& users = UserDataManager::Ins();
  UserData* data = users.GetUserData();
  if (!data) return;
  GlobalDataConfigLoader& tables = GlobalDataConfigLoader::Ins();
  // Each result gets its own variable: with both calls inside the `||`, a reset of the first gate
  // would skip the second.
  bool dwarf = ResetGate(data->GoldenDwarfWarehouseData, tables.GoldenDwarfConfig());
  bool archives = ResetGate(data->SpellCasterArchivesData, tables.SpellCasterArchivesConfig());
  if (dwarf || archives) users.SaveUserData("NewDayGameMode");
}

void GameModeManager::NewWeekGameMode() {
  UserDataManager& users = UserDataManager::Ins();
  UserData* data = users.GetUserData();
  const BossRaidGlobalDataConfig* raid = GlobalDataConfigLoader::Ins().BossRaidConfig();
  if (!data || !raid) return;
  if (!data->BossRaidData) data->BossRaidData = std::make_shared<BossRaidData>();
  if (data->BossRaidData->TryResetWeeklyEvent(*raid)) users.SaveUserData("NewWeekGameMode");
}

}  // namespace emberwall
