// The boss raid: the week's raid boss, fought stage after stage for its damage milestones.
#include "battle/flow/modes/boss_raid_level_manager.h"
#include "battle/flow/modes/boss_raid_manager.h"
#include "battle/waves/mode_mob_managers.h"
#include "foundation/game_modes.h"

namespace emberwall {
namespace {

const GameModeRegistration kBossRaid({
    .mode = EGamePlayMode::BossRaid,
    .level = &BossRaidLevelManager::StaticType,
    .mob = &BossRaidMobManager::StaticType,
    .service = &BossRaidManager::StaticType,
    .navigation = ENavigation::BossRaid,
    .raidHealthBar = true,
    .resultShowsWaves = false,
});

}  // namespace
}  // namespace emberwall
