// The crown missions of a crown-mission run: one small object per row of the crown-mission table, built by
// a factory and asked once, at the end of a won run, whether the board and the wall meet it.
#pragma once

#include <memory>

#include "config/campaign_crown_mission_global_data_config.h"

namespace emberwall {

class CampaignCrownMissionBase {
 public:
  CampaignCrownMissionBase() = default;
  explicit CampaignCrownMissionBase(ECampaignCrownMissionType type) : missionType(type) {}
  virtual ~CampaignCrownMissionBase() = default;

  virtual void Setup(const CampaignCrownMissionDataConfig& cfg) { config = &cfg; }
  virtual bool CheckComplete() const { return false; }

  ECampaignCrownMissionType missionType = ECampaignCrownMissionType::None;
  const CampaignCrownMissionDataConfig* config = nullptr;

 protected:
  // The row's float parameter, or null when the row has none of that kind.
  const FloatValueCampaignCrownMissionParams* FloatParams() const;
};

// Missions are only evaluated for a won run, so clearing it always holds.
class ClearSubChapterCampaignCrownMission final : public CampaignCrownMissionBase {
 public:
  ClearSubChapterCampaignCrownMission() : CampaignCrownMissionBase(ECampaignCrownMissionType::Clear) {}
  bool CheckComplete() const override { return true; }
};

// The wall ends the run with at least `value` percent of its hit points.
class FortressHpPercentCampaignCrownMission final : public CampaignCrownMissionBase {
 public:
  FortressHpPercentCampaignCrownMission()
      : CampaignCrownMissionBase(ECampaignCrownMissionType::FortressHpMinPercent) {}
  bool CheckComplete() const override;
};

// At most `value` (truncated) Mythic heroes stand on the board at the end.
class MaxMythicLegionsCampaignCrownMission final : public CampaignCrownMissionBase {
 public:
  MaxMythicLegionsCampaignCrownMission()
      : CampaignCrownMissionBase(ECampaignCrownMissionType::MaxMythicLegionsUsed) {}
  bool CheckComplete() const override;
};

class CampaignCrownMissionFactory {
 public:
  // The mission of a kind 1..3; null for None and any other value.
  static std::unique_ptr<CampaignCrownMissionBase> Create(ECampaignCrownMissionType missionType);
};

}  // namespace emberwall
