// The infinity tower: floor after floor, away from the fortress wall, with trade-offs between them.
#include "battle/flow/modes/infinity_tower_level_manager.h"
#include "battle/flow/modes/infinity_tower_manager.h"
#include "battle/waves/infinity_tower_mob_manager.h"
#include "foundation/game_modes.h"

namespace emberwall {
namespace {

const GameModeRegistration kInfinityTower({
    .mode = EGamePlayMode::InfinityTower,
    .level = &InfinityTowerLevelManager::StaticType,
    .mob = &InfinityTowerMobManager::StaticType,
    .service = &InfinityTowerManager::StaticType,
    .navigation = ENavigation::Infinity,
    .fortressWall = false,
    .resultShowsWaves = false,
    // The climb pays no end rewards: there is nothing for a bonus to double.
    .resultBonus = false,
});

}  // namespace
}  // namespace emberwall
