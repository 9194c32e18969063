// The blood path: a campaign sub-chapter replayed under rolled debuffs.
#include "battle/flow/modes/blood_path_level_manager.h"
#include "battle/flow/modes/blood_path_manager.h"
#include "battle/waves/blood_path_mob_manager.h"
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
