// The recruit's rates: one line per tier row of the recruit table, the tier's name in its colour and the
// row's share of all the weights, as the ordinary draw rolls it.
#pragma once

#include <vector>

#include "config/recruit_reward_config.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "presentation/screens/ui_canvas.h"

namespace emberwall {

class UILegionProbabilityNew : public ember::Component {
 public:
  ember::Ref<ember::ui::Label> txtKind;
  ember::Ref<ember::ui::Label> txtRate;
  RecruitReward recruitReward;

  void Setup(const RecruitReward* entry);
  // "<color=#RRGGBB>Tier" (left open) and "80.00%".
  static std::string KindText(HeroTier tier);
  static std::string RateText(const RecruitRewardConfig& table, const RecruitReward& entry);

  DESCRIBE(UILegionProbabilityNew, ember::Component, txtKind, txtRate)

 protected:
  void OnEnable() override;

 private:
  bool has_entry_ = false;
};

class CanvasLegionProbabilityNew : public UICanvas {
 public:
  std::vector<ember::Ref<UILegionProbabilityNew>> legionProbabilities;
  ember::Ref<ember::ui::Button> btnClose;
  ember::Ref<ember::ui::Button> btnSubClose;

  void OnInit() override;
  void BackKey() override { CloseDirectly(); }

  DESCRIBE(CanvasLegionProbabilityNew, UICanvas, legionProbabilities, btnClose, btnSubClose)
};

}  // namespace emberwall
