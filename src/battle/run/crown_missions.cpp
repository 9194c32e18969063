/*
 * Tests crown missions against the wall and the hero list, and maps each mission kind to its
 * class. Create leaves config unset, so Setup must run before a mission that reads a parameter can
 * pass.
 */
#include "battle/run/crown_missions.h"

#include "battle/flow/game_manager.h"
#include "battle/flow/level_manager.h"
#include "battle/run/hero_manager.h"
#include "battle/wall/player_wall_controller.h"

namespace emberwall {

// The cast gives null when the row holds another parameter kind; both callers then report the
// mission as not met.
const FloatValueCampaignCrownMissionParams* CampaignCrownMissionBase::FloatParams() const {
  return config ? dynamic_cast<const FloatValueCampaignCrownMissionParams*>(config->missionParams.get())
                : nullptr;
}

bool FortressHpPercentCampaignCrownMission::CheckComplete() const {
  const auto* params = FloatParams();
  if (!params) return false;
  LevelManager* level = GameManager::Ins().GetLevelManager();
  const PlayerWallController* wall = level ? level->playerWall.Get() : nullptr;
  // The bound is inclusive, and a run without a level or a wall fails the mission.
  return wall && wall->GetCurrentHpPercent() >= BigNumber(params->value);
}

bool MaxMythicLegionsCampaignCrownMission::CheckComplete() const {
  const auto* params = FloatParams();
  if (!params) return false;
  // A value of 2.9 becomes 2, so a third Mythic hero fails it.
  return HeroManager::Ins().GetHeroWithTierPresent(HeroTier::Mythic) <= static_cast<int>(params->value);
}

std::unique_ptr<CampaignCrownMissionBase> CampaignCrownMissionFactory::Create(
    ECampaignCrownMissionType missionType) {
  switch (missionType) {
    case ECampaignCrownMissionType::Clear: return std::make_unique<ClearSubChapterCampaignCrownMission>();
    case ECampaignCrownMissionType::FortressHpMinPercent:
      return std::make_unique<FortressHpPercentCampaignCrownMission>();
    case ECampaignCrownMissionType::MaxMythicLegionsUsed:
      return std::make_unique<MaxMythicLegionsCampaignCrownMission>();
    default: return nullptr;
  }
}

}  // namespace emberwall
