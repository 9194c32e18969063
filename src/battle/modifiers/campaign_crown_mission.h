// A crown mission of a crown-mission run: one condition on how the sub-chapter was won (no hero lost, few
// spins...), set up from its table row and asked at the win whether it was met.
#pragma once

#include <memory>

#include "config/campaign_crown_mission_global_data_config.h"

namespace emberwall {

// TODO(crown-missions): the mission kinds and their conditions; until then no mission is made.
class CampaignCrownMissionBase {
 public:
  virtual ~CampaignCrownMissionBase() = default;
  void Setup(const CampaignCrownMissionDataConfig& row) { config = row; }
  virtual bool CheckComplete() const { return false; }
  int MissionType() const { return static_cast<int>(config.missionType); }

  CampaignCrownMissionDataConfig config;
};

class CampaignCrownMissionFactory {
 public:
  static std::shared_ptr<CampaignCrownMissionBase> Create(int missionType) { return nullptr; }
};

}  // namespace emberwall
