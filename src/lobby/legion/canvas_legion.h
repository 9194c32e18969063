// The Legion screen, the lobby's hero collection: a tab of the Mythic heroes and a tab of all others, one
// shown at a time. It reopens on the tab that was showing when it closed.
#pragma once

#include "engine/core/math.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect.h"
#include "lobby/legion/ui_legion_hero_selector.h"
#include "lobby/legion/ui_tab_legion.h"
#include "lobby/legion/ui_tab_legion_mythic.h"
#include "presentation/screens/ui_canvas.h"

namespace emberwall {

class CanvasLegion : public UICanvas {
 public:
  ember::Ref<ember::ui::Button> btnShowMythic;
  ember::Ref<ember::ui::Button> btnShowOther;
  ember::Ref<UITabLegion> uiTabLegion;
  ember::Ref<UITabLegionMythic> uiTabLegionMythic;
  ember::Ref<ember::Node> tfTabMythic;  // where the tutorial points at the Mythic tab

  void OnInit() override;
  void Open() override;
  void ShowTabMythic();
  void ShowTabOther();
  // As ShowTabMythic, with the tab button switched on the way a tap would.
  void ShowTabMythicTutorial();
  ember::Vec2 TabMythicPosition() const;
  UILegionHeroSelector* GetHeroSelector(const std::string& hero_id) const;
  bool IsShowingMythicTab() const { return showing_mythic_; }

  DESCRIBE(CanvasLegion, UICanvas, btnShowMythic, btnShowOther, uiTabLegion, uiTabLegionMythic, tfTabMythic)

 private:
  void ShowCurrentTab();

  bool showing_mythic_ = false;
  bool initialized_ = false;
};

}  // namespace emberwall
