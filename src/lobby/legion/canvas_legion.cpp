/*
 * Switches the legion screen between its mythic tab and the other one. showing_mythic_ holds the
 * choice, the buttons change it and ShowCurrentTab puts it on screen, so a reopened canvas returns
 * to the tab chosen last.
 */
#include "lobby/legion/canvas_legion.h"

#include "engine/ui/rect.h"
#include "lobby/legion/ui_tab_legion.h"
#include "lobby/legion/ui_tab_legion_mythic.h"
#include "presentation/widgets/ui_button.h"

namespace emberwall {

void CanvasLegion::OnInit() {
  UICanvas::OnInit();
  if (btnShowMythic) btnShowMythic->onClick.Add(ember::Lifetime(*this), [this] { ShowTabMythic(); });
  if (btnShowOther) btnShowOther->onClick.Add(ember::Lifetime(*this), [this] { ShowTabOther(); });
  ShowCurrentTab();
  initialized_ = true;
}

void CanvasLegion::Open() {
  UICanvas::Open();
  // OnInit shows the first tab itself, so an Open that comes before it leaves the tabs alone.
  if (initialized_) ShowCurrentTab();
}

void CanvasLegion::ShowCurrentTab() {
  if (showing_mythic_) {
    if (uiTabLegionMythic) uiTabLegionMythic->Show(true);
  } else if (uiTabLegion) {
    uiTabLegion->Show(true);
  }
}

void CanvasLegion::ShowTabMythic() {
  // A tap on the tab already chosen does not show it again.
  if (showing_mythic_) return;
  showing_mythic_ = true;
  ShowCurrentTab();
}

void CanvasLegion::ShowTabOther() {
  if (!showing_mythic_) return;
  showing_mythic_ = false;
  ShowCurrentTab();
}

void CanvasLegion::ShowTabMythicTutorial() {
  if (showing_mythic_) return;
  ShowTabMythic();
  if (btnShowMythic) {
    // No tap led here, so the button's toggle is set by hand to match the tab.
    if (auto* toggle = btnShowMythic->GetNode().GetComponent<UIButton>()) toggle->SetToggle(true);
  }
}

ember::Vec2 CanvasLegion::TabMythicPosition() const {
  return tfTabMythic ? ember::ui::CentreOf(*tfTabMythic) : ember::Vec2{};
}

UILegionHeroSelector* CanvasLegion::GetHeroSelector(const std::string& hero_id) const {
  return uiTabLegionMythic ? uiTabLegionMythic->GetHeroSelector(hero_id) : nullptr;
}

}  // namespace emberwall
