/*
 * Shows the debuffs of a blood path run as icons and explains one in a bubble when its icon is
 * tapped. The row's Setup hands each slot a config or null, the slot keeps that pointer, and
 * ShowDes later passes it with the slot's rect to the bubble screen. Configs are held as plain
 * pointers and not owned, so they must outlive the views.
 */
#include "battle/ui/ui_blood_path_debuff_views.h"

#include "battle/flow/run_screens.h"
#include "config/blood_path_global_data_config.h"
#include "engine/core/node.h"
#include "engine/core/type_info.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "engine/ui/rect.h"

namespace emberwall {

void UIBloodPathDebuffView::DescribeMore(ember::TypeInfo& info) {
  using ember::detail::MakeField;
  info.fields.push_back(MakeField<&UIBloodPathDebuffView::btnShowDes>("btnShowDes", /*optional=*/true));
  info.fields.push_back(MakeField<&UIBloodPathDebuffView::imgIcon>("imgIcon", /*optional=*/true));
}

void UIBloodPathDebuffView::Awake() {
  if (ember::ui::Button* button = btnShowDes.Get())
    button->onClick.Add(*this, &UIBloodPathDebuffView::ShowDes);
}

void UIBloodPathDebuffView::Setup(const BloodPathDebuffDataConfig* config) {
  _config = config;
  // A null config hides the slot and also makes ShowDes return early.
  EnableObject(config != nullptr);
  // A config without an icon name leaves the sprite as it was.
  if (ember::ui::Image* icon = imgIcon.Get(); icon && config && !config->sprIcon.empty())
    icon->SetSprite(config->sprIcon);
}

void UIBloodPathDebuffView::ShowDes() {
  // The slot's own rect is the anchor for the bubble, so a node without one shows no description.
  const ember::ui::Rect* slot = GetNode().GetComponent<ember::ui::Rect>();
  if (!_config || !slot) return;
  if (CanvasInGameBloodPathDebuffInfo* info = OpenRunScreen<CanvasInGameBloodPathDebuffInfo>())
    info->ShowDescription(*_config, *slot);
}

void UIBloodPathDebuffViews::Setup(const std::vector<const BloodPathDebuffDataConfig*>& configs) {
  dataConfigs = configs;
  for (std::size_t i = 0; i < uiBloodPathDebuffViews.size(); ++i) {
    // With five slots and three debuffs, slots 3 and 4 get null and hide. Debuffs beyond the last
    // slot stay in dataConfigs but are not drawn.
    if (UIBloodPathDebuffView* view = uiBloodPathDebuffViews[i].Get())
      view->Setup(i < configs.size() ? configs[i] : nullptr);
  }
}

// ---- The description bubble

void CanvasInGameBloodPathDebuffInfo::DescribeMore(ember::TypeInfo& info) {
  using ember::detail::MakeField;
  using C = CanvasInGameBloodPathDebuffInfo;
  info.fields.push_back(MakeField<&C::rectTfContent>("rectTfContent"));
  info.fields.push_back(MakeField<&C::txtReviveDescription>("txtReviveDescription"));
  info.fields.push_back(MakeField<&C::_offset>("_offset"));
}

void CanvasInGameBloodPathDebuffInfo::ShowDescription(const BloodPathDebuffDataConfig& config,
                                                      const ember::ui::Rect& sourceRect) {
  if (ember::ui::Label* text = txtReviveDescription.Get()) text->SetText(config.GetDescription());
  SetPosition(sourceRect);
}

void CanvasInGameBloodPathDebuffInfo::SetPosition(const ember::ui::Rect& sourceRect) {
  // _offset shifts the bubble relative to the tapped icon; its default is {0, -120}.
  PinBubbleTo(rectTfContent.Get(), sourceRect, _offset);
}

}  // namespace emberwall
