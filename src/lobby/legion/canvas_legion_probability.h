// The recruit's chances: one row per entry of the shown-rates table, each with its icon, its name in its
// colour (a hero tier, or a resource and its amount) and the percent it is drawn at. The recruit screen's
// rates button opens it.
#pragma once

#include <string>
#include <vector>

#include "config/recruit_reward_table.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "presentation/screens/ui_canvas.h"

namespace emberwall {

class BigNumber;

class UILegionProbability : public ember::Component {
 public:
  ember::Ref<ember::ui::Image> imgicon;
  ember::Ref<ember::ui::Label> txtKind;
  ember::Ref<ember::ui::Label> txtRate;
  RecruitRewardEntry entry;

  // Shows `shown`; nothing for none. The row keeps it and shows it again whenever it is enabled.
  void Setup(const RecruitRewardEntry* shown);
  // "+500" for Gold and Gem, "x3" for Devil Stone, empty for any other resource.
  static std::string GetResourceTypeString(EResourceType resource_type, const BigNumber& amount);
  // "<color=#RRGGBB>Name" with the tag left open, "" for a kind it does not know.
  static std::string KindText(const RecruitRewardEntry& shown);
  // "2.5%".
  static std::string RateText(const RecruitRewardEntry& shown);

  DESCRIBE(UILegionProbability, ember::Component, imgicon, txtKind, txtRate)

 protected:
  void OnEnable() override;

 private:
  bool has_entry_ = false;
};

class CanvasLegionProbability : public UICanvas {
 public:
  ember::Ref<ember::ui::Button> btnClose;
  std::vector<ember::Ref<UILegionProbability>> LegionProbabilities;

  void OnInit() override;
  void BackKey() override { CloseDirectly(); }

  DESCRIBE(CanvasLegionProbability, UICanvas, btnClose, LegionProbabilities)
};

}  // namespace emberwall
