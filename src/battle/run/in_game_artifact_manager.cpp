/*
 * Joins the player's saved artifacts to the artifact table and applies them as a run starts. The
 * lookups go through GetArtifactByType, except for the addition value, which comes from the table
 * alone. Init sets up the spin data, then raises the wall's maximum health.
 */
#include "battle/run/in_game_artifact_manager.h"

#include "battle/flow/game_manager.h"
#include "battle/flow/level_manager.h"
#include "battle/run/in_game_spin_manager.h"
#include "battle/wall/player_wall_ability_controller.h"
#include "battle/wall/player_wall_controller.h"
#include "config/artifact_global_data_config.h"
#include "config/artifact_type.h"
#include "config/global_data_config_loader.h"
#include "foundation/error_reporting.h"
#include "player/user_artifact_data.h"
#include "player/user_data.h"
#include "player/user_data_manager.h"

namespace emberwall {

void InGameArtifactManager::Init() {
  InGameSpinManager::Ins().SetupArtifactSpinData();
  IncreaseWallHpByArtifact();
}

UserArtifactData* InGameArtifactManager::GetUserArtifactData() const {
  UserDataManager* manager = UserDataManager::Find();
  UserData* data = manager ? manager->GetUserData() : nullptr;
  return data ? data->ArtifactData.get() : nullptr;
}

// The table turns the type into an id, and the saved record is matched by that id. Null means the
// table, the player's data, the row or the record is absent, so callers read it as not owned.
std::shared_ptr<ArtifactSaveData> InGameArtifactManager::GetArtifactByType(EArtifactType artifactType) const {
  const ArtifactGlobalDataConfig* table = GlobalDataConfigLoader::Ins().ArtifactConfig();
  UserArtifactData* owned = GetUserArtifactData();
  if (!table || !owned) return nullptr;
  const ArtifactDataConfig* row = table->GetArtifactDataByType(artifactType);
  if (!row) return nullptr;
  for (const auto& record : owned->GetArtifactDataList()) {
    if (record && record->id == row->id) return record;
  }
  return nullptr;
}

BigNumber InGameArtifactManager::GetArtifactOwnedValue(EArtifactType artifactType) const {
  std::shared_ptr<ArtifactSaveData> record = GetArtifactByType(artifactType);
  if (!record) return BigNumber(0);
  // The table needs no second test here: a record is found only when the table was there.
  return GlobalDataConfigLoader::Ins().ArtifactConfig()->GetArtifactValueByLevel(record->id, record->level);
}

BigNumber InGameArtifactManager::GetArtifactValueNextLevel(EArtifactType artifactType) const {
  std::shared_ptr<ArtifactSaveData> record = GetArtifactByType(artifactType);
  if (!record) return BigNumber(0);
  return GlobalDataConfigLoader::Ins().ArtifactConfig()->GetArtifactValueNextLevel(record->id, record->level);
}

// Asks for no saved record, so the value is the same whether or not the player owns the artifact.
float InGameArtifactManager::GetArtifactAdditionValue(EArtifactType artifactType) const {
  const ArtifactGlobalDataConfig* table = GlobalDataConfigLoader::Ins().ArtifactConfig();
  const ArtifactDataConfig* row = table ? table->GetArtifactDataByType(artifactType) : nullptr;
  return row && row->artifactType ? row->artifactType->GetAdditionValue() : 0.0f;
}

// Needs the level, its wall and the wall's abilities to exist already; otherwise the problem is
// reported and the wall gets no bonus. A player without the Head artifact passes 0 per cent.
void InGameArtifactManager::IncreaseWallHpByArtifact() {
  float head = GetArtifactOwnedValue(EArtifactType::Head).ToFloat();
  LevelManager* level = GameManager::Ins().GetLevelManager();
  PlayerWallAbilityController* abilities = CurrentWallAbilities();
  if (!level || !level->playerWall || !abilities) {
    ErrorReportingService::WatchCrashCandidate("InGameArtifactManager.IncreaseWallHpByArtifact",
                                               "Player wall unavailable during artifact setup");
    return;
  }
  abilities->IncreaseMaxHpPercent(head);
}

}  // namespace emberwall
