/*
 * Works out what a run starts with and hands out its resource entries by type. Initialize reads
 * the configuration, the artifacts, the talents and the run's stat rules, so those managers must
 * be ready before it is called. Later reads and changes go through GetInGameResource.
 */
#include "battle/run/user_in_game_data.h"

#include "battle/run/in_game_artifact_manager.h"
#include "battle/run/in_game_fortress_wall_manager.h"
#include "battle/run/in_game_service_manager.h"
#include "battle/run/user_in_game_data_manager.h"
#include "config/fortress_wall_global_data_config.h"
#include "config/game_play_global_data_config.h"
#include "config/global_data_config_loader.h"
#include "player/user_resource.h"

namespace emberwall {

void UserInGameData::Initialize() {
  const GamePlayGlobalDataConfig* game_play = GlobalDataConfigLoader::Ins().GamePlayConfig();
  int starting_coins = game_play ? game_play->startingCoinSummon : 0;
  // The artifact is added before the rule runs, so the rule sees the sum: 100 configured and 20
  // from the artifact reach it as 120. A missing configuration counts as 0 for coins and spirit
  // alike.
  starting_coins += InGameArtifactManager::Ins().GetArtifactOwnedValue(EArtifactType::Boot).ToInt();
  starting_coins = InGameServiceManager::Ins().ApplyIntStat(EStatKey::StartingCoin, starting_coins);

  int starting_spirit = game_play ? game_play->startingLuckySoul : 0;
  const InGameFortressWallManager& talents = InGameFortressWallManager::Ins();
  if (talents.HasMajorNode(EMajorFortressWallNodeType::SoulStone)) {
    if (const auto* params = talents.GetMajorNodeParams<IntValueFortressWallMajorNodeParams>(
            EMajorFortressWallNodeType::SoulStone))
      starting_spirit += params->value;
  }

  // Ends every entry handed out earlier, so references must be fetched again after a second
  // Initialize. Without it, new entries would sit behind the old ones, and the lookup returns the
  // first match.
  InGameResources.clear();
  InGameResources.push_back(
      std::make_unique<InGameResource>(EInGameResourceType::Coin, BigNumber(starting_coins)));
  InGameResources.push_back(
      std::make_unique<InGameResource>(EInGameResourceType::Spirit, BigNumber(starting_spirit)));
}

void UserInGameData::SetStartingCoin() {
  InGameResource& coins = GetInGameResource(EInGameResourceType::Coin);
  // A mode's rules on the run's starting coins (the blood path's curse of little capital) are stat rules.
  int value = InGameServiceManager::Ins().ApplyIntStat(EStatKey::StartingCoin, coins.GetAmount().ToInt());
  coins.Amount.Set(BigNumber(value));
}

InGameResource& UserInGameData::GetInGameResource(EInGameResourceType type) {
  for (auto& resource : InGameResources) {
    if (resource->GetResourceType() == type) return *resource;
  }
  // The vector owns pointers, so growing it moves those and not the entries; references already
  // given out stay valid.
  InGameResources.push_back(std::make_unique<InGameResource>(type, BigNumber(0)));
  return *InGameResources.back();
}

UserInGameDataManager::UserInGameDataManager() = default;
UserInGameDataManager::~UserInGameDataManager() = default;

void UserInGameDataManager::LoadUserInGameData() {
  _userInGameData = std::make_unique<UserInGameData>();
  _userInGameData->Initialize();
}

}  // namespace emberwall
