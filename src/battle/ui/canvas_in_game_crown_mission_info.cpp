/*
 * Lists the crown missions of the config table, one row each, and marks the ones not won.
 * SetupCrownMission drops the rows of its last call, clones infoPrefab under tfContainer for each
 * mission and gives the row its text and its result. A row keeps a pointer to its config entry, so
 * that a language change can write the description again without the screen's help.
 */
#include "battle/ui/canvas_in_game_crown_mission_info.h"

#include "config/campaign_crown_mission_global_data_config.h"
#include "config/global_data_config_loader.h"
#include "engine/data/clone.h"
#include "player/user_campaign_data.h"

namespace emberwall {

void UIInGameCrownMissionInfo::Setup(const CampaignCrownMissionDataConfig& mission) {
  config = &mission;
  if (txtDescription) txtDescription->SetText(mission.GetDescription());
}

void UIInGameCrownMissionInfo::SetCompletion(bool completed) {
  if (ember::ui::Image* mark = imgNotCompleted.Get()) mark->GetNode().SetActive(!completed);
}

void UIInGameCrownMissionInfo::OnLanguageChanged(ELanguage language) {
  UIComponent::OnLanguageChanged(language);
  if (config) Setup(*config);
}

void CanvasInGameCrownMissionInfo::OnInit() {
  UICanvas::OnInit();
  if (btnClose) btnClose->onClick.Add(ember::Lifetime(*this), [this] { CloseDirectly(); });
}

void CanvasInGameCrownMissionInfo::SetupCrownMission(
    const std::vector<std::shared_ptr<SubChapterCrownData>>& listSubChapterData) {
  // An old row is hidden as well as destroyed, so it cannot show beside the new ones should its
  // node outlive this call.
  for (const ember::Ref<UIInGameCrownMissionInfo>& row : rows_) {
    if (UIInGameCrownMissionInfo* live = row.Get()) {
      live->GetNode().SetActive(false);
      live->GetNode().Destroy();
    }
  }
  rows_.clear();
  const CampaignCrownMissionGlobalDataConfig* crowns =
      GlobalDataConfigLoader::Ins().CampaignCrownMissionConfig();
  if (!crowns || !crowns->campaignCrownMissionDataConfigs || !infoPrefab || !tfContainer) return;
  for (const CampaignCrownMissionDataConfig& mission : *crowns->campaignCrownMissionDataConfigs) {
    ember::Node& made = ember::Clone(*infoPrefab, *tfContainer);
    made.SetName("mission" + std::to_string(mission.id));
    made.SetActive(true);
    auto* row = made.GetComponent<UIInGameCrownMissionInfo>();
    if (!row) continue;
    row->Setup(mission);
    // The mission's id, not its place in the table, is the index into the results: id 2 reads
    // entry 2, and with only two entries it counts as not won. So do a negative id and a null
    // entry.
    const bool completed = mission.id >= 0 &&
                           static_cast<std::size_t>(mission.id) < listSubChapterData.size() &&
                           listSubChapterData[mission.id] && listSubChapterData[mission.id]->isCompleted;
    row->SetCompletion(completed);
    rows_.push_back(row);
  }
}

}  // namespace emberwall
