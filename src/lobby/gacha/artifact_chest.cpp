/*
 * Opens the artifact chest and raises artifact levels, changing the player's saved data directly
 * with no screen involved. OpenArtifactChest grants and saves each draw, then reports the opening
 * to quests, achievements and activity. UpgradeArtifactLevel prices the step with
 * GetArtifactLevelCost, checks it with CanUpgradeArtifact, takes the payment, raises the level,
 * saves and then signals the change. Config tables and player data are looked up on each call, and
 * a missing one ends in an empty or refusing result.
 */
#include "lobby/gacha/artifact_chest.h"

#include <algorithm>

#include "config/artifact_global_data_config.h"
#include "config/artifact_upgrade_cost_global_data_config.h"
#include "config/global_data_config_loader.h"
#include "engine/core/engine.h"
#include "foundation/enum_table.h"
#include "foundation/game_events.h"
#include "lobby/quests/quest_manager.h"
#include "player/user_artifact_data.h"
#include "player/user_data.h"
#include "player/user_data_manager.h"
#include "player/user_resource.h"
#include "shell/game_event_analytics.h"

namespace emberwall {
namespace {

const ArtifactGlobalDataConfig* Artifacts() {
  GlobalDataConfigLoader* tables = GlobalDataConfigLoader::Find();
  return tables ? tables->ArtifactConfig() : nullptr;
}

const ArtifactUpgradeCostGlobalDataConfig* Costs() {
  GlobalDataConfigLoader* tables = GlobalDataConfigLoader::Find();
  return tables ? tables->ArtifactUpgradeConfig() : nullptr;
}

UserArtifactData* Owned() {
  UserData* data = UserResource::Data();
  return data ? data->ArtifactData.get() : nullptr;
}

}  // namespace

ArtifactChestResult OpenArtifactChest(int key_amount, int fixed_id) {
  ArtifactChestResult result;
  const ArtifactGlobalDataConfig* table = Artifacts();
  UserArtifactData* owned = Owned();
  // Leaves before anything is granted or counted, so the caller gets an empty id list.
  if (!table || !owned || key_amount < 1) return result;
  int count = fixed_id != 0 ? 1 : key_amount;
  for (int i = 0; i < count; ++i) {
    const ArtifactDataConfig* row = fixed_id != 0
                                        ? table->GetArtifactDataByID(fixed_id)
                                        : table->GachaRandomArtifact(ember::Engine::Current().Rng());
    if (!row) continue;  // a tier without rows, which the table rule forbids
    owned->AddArtifact(row->id, 1, row->tier);
    // Saving inside the loop keeps the artifacts already drawn if the game stops partway through a
    // long opening.
    if (UserDataManager* save = UserDataManager::Find())
      save->SaveUserDataImmediate(fixed_id != 0 ? "GachaTutorial" : "GachaTalent");
    result.ids.push_back(row->id);
    result.highestTier = std::max(result.highestTier, row->tier);
  }
  if (QuestManager* quests = QuestManager::Find()) {
    quests->NotifyWeeklyQuest(EWeeklyQuestTarget::GachaArtifact, key_amount, true);
    quests->NotifyAchievement(EAchievementTarget::GachaArtifact, key_amount, true);
  }
  if (UserData* data = UserResource::Data(); data && data->ActivityData)
    data->ActivityData->AddArtifactGachaCount(key_amount);
  // The activity count changed after the last save in the loop, so it needs this one.
  if (UserDataManager* save = UserDataManager::Find()) save->SaveUserDataImmediate("GachaTalent");
  return result;
}

int KeysForOneOpening(const BigNumber& held, int maximum) {
  int keys = held.ToInt();
  if (keys < 1) return 0;
  // With a maximum of 10, 25 held keys give 10 and 4 give 4.
  return std::min(keys, maximum);
}

ArtifactLevelCost GetArtifactLevelCost(const ArtifactSaveData& record) {
  ArtifactLevelCost cost;
  const ArtifactUpgradeCostGlobalDataConfig* costs = Costs();
  // The default cost has atMaximum set, so a missing cost table also reads as the maximum and
  // blocks the upgrade.
  if (!costs || costs->IsArtifactMaxLevel(record.tier, record.level)) return cost;
  cost.atMaximum = false;
  cost.pieces = costs->GetArtifactPieceRequireNextLevel(record.tier, record.level);
  cost.gold = costs->GetGoldRequireNextLevel(record.tier, record.level);
  return cost;
}

bool CanUpgradeArtifact(const ArtifactSaveData& record) {
  ArtifactLevelCost cost = GetArtifactLevelCost(record);
  return !cost.atMaximum && UserResource::IsEnoughResource(EResourceType::Gold, cost.gold) &&
         BigNumber(record.pieces) >= cost.pieces;
}

EArtifactUpgradeResult UpgradeArtifactLevel(int id) {
  UserArtifactData* owned = Owned();
  ArtifactSaveDataPtr record = owned ? owned->GetArtifactSaveDataById(id) : nullptr;
  if (!record) return EArtifactUpgradeResult::NotOwned;
  ArtifactLevelCost cost = GetArtifactLevelCost(*record);
  // Tested before CanUpgradeArtifact, which returns false for the maximum too and would turn this
  // answer into NotEnough.
  if (cost.atMaximum) return EArtifactUpgradeResult::AtMaximum;
  if (!CanUpgradeArtifact(*record)) return EArtifactUpgradeResult::NotEnough;
  // Read before UpgradeArtifact raises the level, so the analytics name the level the player came
  // from.
  int previous = record->level;
  UserResource::Consume(EResourceType::Gold, cost.gold);
  record->pieces -= cost.pieces.ToInt();
  owned->UpgradeArtifact(id);
  ember::platform::AnalyticsFields fields{{"artifact_id", std::int64_t{id}},
                                          {"tier", EnumText(record->tier)},
                                          {"previous_level", std::int64_t{previous}}};
  GameEventAnalytics::Track("artifact_upgrade", fields);
  // At once: the level is in the file before the level-up plays.
  if (UserDataManager* save = UserDataManager::Find()) save->SaveUserDataImmediate("OnClickUpgrade");
  // Fired last, so listeners that redraw at once read the new level and the reduced gold and
  // pieces.
  GameEvents::Fire(ArtifactUpdateSignal(id, ArtifactUpdateSignal::EReceivedType::Upgrade));
  return EArtifactUpgradeResult::Upgraded;
}

}  // namespace emberwall
