// The crown missions every sub-chapter shares (mission i earns crown i) and the crown track's rewards, in
// ascending order of crowns needed.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "config/game_resource.h"
#include "config/global_data_config.h"

namespace emberwall {

EMBER_ENUM(ECampaignCrownMissionType, None = 0, Clear = 1, FortressHpMinPercent = 2, MaxMythicLegionsUsed = 3)

class CampaignCrownMissionParams : public ember::Record {
 public:
  virtual std::string FormatDescription(const std::string& description) const { return description; }
  DESCRIBE(CampaignCrownMissionParams, void)
};

class NoValueCampaignCrownMissionParams final : public CampaignCrownMissionParams {
 public:
  DESCRIBE(NoValueCampaignCrownMissionParams, CampaignCrownMissionParams)
};

// Fills "{0}" with `value` and its signs, without colour.
class FloatValueCampaignCrownMissionParams final : public CampaignCrownMissionParams {
 public:
  std::string FormatDescription(const std::string& description) const override;
  float value = 0;
  DESCRIBE(FloatValueCampaignCrownMissionParams, CampaignCrownMissionParams, value)
};

struct CampaignCrownMissionDataConfig {
  int id = 0;
  ECampaignCrownMissionType missionType = ECampaignCrownMissionType::None;
  std::shared_ptr<CampaignCrownMissionParams> missionParams;
  // "CrownMission" by the id in decimal, through the parameters.
  std::string GetDescription() const;
  DESCRIBE(CampaignCrownMissionDataConfig, void, id, missionType, missionParams)
};

struct CampaignCrownMissionRewardDataConfig {
  int crownRequired = 0;  // total crowns needed
  GameResourceList rewards;
  // The row's own list when it holds an item, else a new empty list.
  GameResourceList Rewards() const { return rewards; }
  DESCRIBE(CampaignCrownMissionRewardDataConfig, void, crownRequired, rewards)
};

class CampaignCrownMissionGlobalDataConfig final : public GlobalDataConfig {
 public:
  std::string_view SheetLoadName() const override { return "CampaignCrownMissionGlobalDataConfig"; }

  // For each number, in order, the items of the first row needing exactly that many crowns; a number given
  // twice pays twice.
  GameResourceList GetCrownRewards(const std::vector<int>& unclaimed) const;
  // The last row's crowns; 0 without rows.
  int GetTotalCrownRequired() const;

  std::optional<std::vector<CampaignCrownMissionDataConfig>> campaignCrownMissionDataConfigs;
  std::optional<std::vector<CampaignCrownMissionRewardDataConfig>> campaignCrownMissionRewardDataConfigs;
  std::string strLinkSheet;
  std::string strTabCrownMissionReward;

  DESCRIBE(CampaignCrownMissionGlobalDataConfig, void, campaignCrownMissionDataConfigs,
           campaignCrownMissionRewardDataConfigs, strLinkSheet, strTabCrownMissionReward)
};

}  // namespace emberwall
