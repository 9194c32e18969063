// The blood path: a campaign sub-chapter replayed under rolled debuffs.
#include "battle/flow/mode_level_managers.h"
#include "battle/flow/modes/blood_path_manager.h"
#include "battle/waves/mode_mob_managers.h"
#include "foundation/game_modes.h"

namespace emberwall {
namespace {

const GameModeRegistration kBloodPath({
    .mode = EGamePlayMode::BloodPath,
    .level = &BloodPathLevelManager::StaticType,
    .mob = &BloodPathMobManager::StaticType,
    .service = &BloodPathManager::StaticType,
    .navigation = ENavigation::BloodPath,
    .golemChallenge = true,
});

}  // namespace
}  // namespace emberwall
