// The infinity tower: floor after floor, away from the fortress wall, with trade-offs between them.
#include "battle/flow/mode_level_managers.h"
#include "battle/flow/modes/infinity_tower_manager.h"
#include "battle/waves/mode_mob_managers.h"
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
});

}  // namespace
}  // namespace emberwall
