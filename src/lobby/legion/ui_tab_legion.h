// The Legion screen's tab of every non-Mythic hero the player has a record of, owned or collecting pieces,
// strongest tier first, and the upgrade-all button that raises them a level at a time for one summed price
// (LegionUpgradePlan).
#pragma once

#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect.h"
#include "foundation/game_events.h"
#include "lobby/legion/ui_game_resource_require.h"
#include "lobby/legion/ui_legion_hero_selector.h"
#include "player/legion_upgrade_plan.h"
#include "presentation/widgets/ui_notification.h"
#include "presentation/widgets/ui_view.h"

namespace emberwall {

class UITabLegion : public UIView {
 public:
  ember::Ref<ember::Node> rectTfContainer;
  ember::Ref<UILegionHeroSelector> uiSelectorPrefab;
  ember::Ref<ember::ui::Button> btnUpgradeAllLevel;
  ember::Ref<UINotification> uiNotification;
  ember::Ref<ember::Node> goGameResourceRequires;
  std::vector<ember::Ref<UIGameResourceRequire>> uiGameResourceRequires;
  ember::Ref<ember::Node> goEnough;
  ember::Ref<ember::Node> goNotEnough;

  void Initialization() override;
  void Show(bool instant = false) override;
  void Setup();
  void RefreshUpgradeAllLevel();
  void OnClickUpgradeAllLevelByState();
  const std::vector<ember::Ref<UILegionHeroSelector>>& Selectors() const { return selectors_; }

  DESCRIBE(UITabLegion, UIView, rectTfContainer, uiSelectorPrefab, btnUpgradeAllLevel, uiNotification,
           goGameResourceRequires, uiGameResourceRequires, goEnough, goNotEnough)

 protected:
  void OnDestroy() override;

 private:
  void Clear();
  LegionUpgradePlan Plan() const;

  std::vector<ember::Ref<UILegionHeroSelector>> selectors_;
  SignalEvent<HeroUpgradedSignal>::Handle upgraded_;
};

}  // namespace emberwall
