// A tower run's level and service on a test's gameplay scene, from their shipped templates, started as the
// run's start-up starts them: the level first, the run's wallet, then the service with the level.
#pragma once

#include "battle/flow/game_manager.h"
#include "battle/flow/modes/infinity_tower_level_manager.h"
#include "battle/flow/modes/infinity_tower_manager.h"
#include "battle/run/user_in_game_data_manager.h"
#include "engine/core/node.h"
#include "support/shipped_managers.h"

namespace emberwall::testing {

struct TowerRun {
  InfinityTowerLevelManager* level = nullptr;
  InfinityTowerManager* tower = nullptr;

  explicit TowerRun(ember::Node& scene) {
    GameManager::Ins().ChangeGameState(EGameState::None, EGamePlayMode::InfinityTower);
    level = ShippedTemplates()
                .Instantiate("Manager/Level/InfinityTowerLevel", scene)
                .GetComponent<InfinityTowerLevelManager>();
    tower = ShippedTemplates()
                .Instantiate("Manager/GameMode/InfinityTower", scene)
                .GetComponent<InfinityTowerManager>();
    GameManager::Ins().SetRunManagers(level, nullptr);
    level->Init();
    UserInGameDataManager::Ins().LoadUserInGameData();
  }
  // The service's start, after the test has looked at the combat bus before it.
  void StartService() {
    tower->Init();
    tower->SetLevelManager(level);
  }
  ~TowerRun() {
    tower->CleanUp();
    level->CleanUp();
  }
};

}  // namespace emberwall::testing
