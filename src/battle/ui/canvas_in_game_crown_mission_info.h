// The crown missions of the sub-chapter just played, each with whether it was won: opened from the win
// screen's crowns.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/node.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "presentation/cached_behaviour.h"
#include "presentation/screens/ui_canvas.h"
#include "presentation/ui_custom_text.h"

namespace emberwall {

class SubChapterCrownData;
struct CampaignCrownMissionDataConfig;

// One mission and its mark: the crown greys out while the mission is not won.
class UIInGameCrownMissionInfo final : public UIComponent {
 public:
  ember::Ref<ember::ui::Image> imgNotCompleted;
  ember::Ref<ember::ui::Label> txtDescription;
  const CampaignCrownMissionDataConfig* config = nullptr;

  void Setup(const CampaignCrownMissionDataConfig& mission);
  void SetCompletion(bool completed);
  void OnLanguageChanged(ELanguage language) override;

  DESCRIBE(UIInGameCrownMissionInfo, UIComponent, imgNotCompleted, txtDescription)
};

class CanvasInGameCrownMissionInfo final : public UICanvas {
 public:
  ember::Ref<ember::Node> infoPrefab;
  ember::Ref<ember::Node> tfContainer;
  ember::Ref<ember::ui::Button> btnClose;

  void OnInit() override;
  void BackKey() override { CloseDirectly(); }
  // The rows of an earlier call go; one row per mission, marked by the entry at the mission's id.
  void SetupCrownMission(const std::vector<std::shared_ptr<SubChapterCrownData>>& listSubChapterData);

  DESCRIBE(CanvasInGameCrownMissionInfo, UICanvas, infoPrefab, tfContainer, btnClose)

 private:
  std::vector<ember::Ref<UIInGameCrownMissionInfo>> rows_;
};

}  // namespace emberwall
