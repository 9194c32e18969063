/*
 * Builds the mission descriptions, gathers the crown track's rewards and checks the mission table.
 * A description starts as the text stored under the mission's id and then passes through the
 * parameter object, whose virtual FormatDescription returns it unchanged or fills in a number.
 * Both row lists are optional, so the code tests that they are present before it dereferences
 * them.
 */
#include "config/campaign_crown_mission_global_data_config.h"

#include "config/global_data_config_reader.h"
#include "config/reward_check.h"
#include "config/table_text.h"
#include "config/value_text.h"

namespace emberwall {

EMBER_TABLE(CampaignCrownMissionConfig, CampaignCrownMissionGlobalDataConfig,
            "CampaignCrownMissionGlobalDataConfig", AtStart, 5)

std::string FloatValueCampaignCrownMissionParams::FormatDescription(const std::string& description) const {
  return FillValuePlaceholder(description, 0, FloatText(value));
}

std::string CampaignCrownMissionDataConfig::GetDescription() const {
  std::string text = TableText("CrownMission", std::to_string(id));
  // A mission without parameters gives its text as stored, with any placeholder left in.
  return missionParams ? missionParams->FormatDescription(text) : text;
}

GameResourceList CampaignCrownMissionGlobalDataConfig::GetCrownRewards(
    const std::vector<int>& unclaimed) const {
  GameResourceList items;
  if (!campaignCrownMissionRewardDataConfigs) return items;
  for (int crowns : unclaimed) {
    for (const auto& row : *campaignCrownMissionRewardDataConfigs) {
      // An exact match, not a threshold: 3 pays the row for 3 crowns alone, and a number without a
      // row pays nothing.
      if (row.crownRequired != crowns) continue;
      GameResourceList rewards = row.Rewards();
      items.insert(items.end(), rewards.begin(), rewards.end());
      break;
    }
  }
  return items;
}

int CampaignCrownMissionGlobalDataConfig::GetTotalCrownRequired() const {
  if (!campaignCrownMissionRewardDataConfigs || campaignCrownMissionRewardDataConfigs->empty()) return 0;
  // The last row stands for the highest need, which relies on the rising order checked below.
  return campaignCrownMissionRewardDataConfigs->back().crownRequired;
}

// Exactly three missions, a rising crown track, and payable rewards.
TABLE_RULE(CrownMissionsAreThreeWithARisingTrack) {
  const auto* crowns =
      tables.Get<CampaignCrownMissionGlobalDataConfig>("CampaignCrownMissionGlobalDataConfig");
  if (!crowns) return;
  const char* file = "CampaignCrownMissionGlobalDataConfig.json";
  // Presence is tested before size, and the else branch can then index 0 to 2 without a further
  // check.
  if (!crowns->campaignCrownMissionDataConfigs || crowns->campaignCrownMissionDataConfigs->size() != 3) {
    report.Problem(file, "campaignCrownMissionDataConfigs", "expected exactly 3 missions, one per crown");
  } else {
    for (std::size_t i = 0; i < 3; ++i) {
      const auto& mission = (*crowns->campaignCrownMissionDataConfigs)[i];
      tables.RequireText(report, file, "campaignCrownMissionDataConfigs[" + std::to_string(i) + "].id",
                         "CrownMission", std::to_string(mission.id));
      if (mission.missionType == ECampaignCrownMissionType::None || !mission.missionParams) {
        report.Problem(file, "campaignCrownMissionDataConfigs[" + std::to_string(i) + "]",
                       "a mission names its type and its parameters");
      }
    }
  }
  if (!crowns->campaignCrownMissionRewardDataConfigs) return;
  // Starting at 0 makes the first row need at least one crown.
  int last = 0;
  const auto& rows = *crowns->campaignCrownMissionRewardDataConfigs;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    std::string place = "campaignCrownMissionRewardDataConfigs[" + std::to_string(i) + "]";
    if (rows[i].crownRequired <= last)
      report.Problem(file, place + ".crownRequired", "expected more crowns than the row before");
    // Moves on even after a bad row, so each row is compared with its direct neighbour: 3, 9, 6, 8
    // reports only the 6.
    last = rows[i].crownRequired;
    CheckRewardItems(rows[i].rewards, file, place + ".rewards", report);
  }
}

}  // namespace emberwall
