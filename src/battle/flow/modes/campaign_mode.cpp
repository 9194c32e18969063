// The campaign and its crown missions, which replay a won sub-chapter for its crowns: one level flow.
#include "battle/flow/campaign_level_manager.h"
#include "battle/waves/campaign_mob_manager.h"
#include "foundation/game_modes.h"

namespace emberwall {
namespace {

const GameModeRegistration kCampaign({
    .mode = EGamePlayMode::Campaign,
    .level = &CampaignLevelManager::StaticType,
    .mob = &CampaignMobManager::StaticType,
    .golemChallenge = true,
});

const GameModeRegistration kCrownMission({
    .mode = EGamePlayMode::Crowmission,
    .level = &CampaignLevelManager::StaticType,
    .mob = &CampaignMobManager::StaticType,
    .navigation = ENavigation::CrownMission,
    .golemChallenge = true,
});

}  // namespace
}  // namespace emberwall
