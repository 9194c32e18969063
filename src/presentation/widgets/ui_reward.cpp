/*
 * Wires the optional info button at initialization and fills the frame, icon and amount from
 * uiData on each refresh. A widget that is not set is skipped, and the others are still filled.
 */
#include "presentation/widgets/ui_reward.h"

#include "engine/core/node.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"

namespace emberwall {

void UIReward::DescribeMore(ember::TypeInfo& info) {
  info.fields.push_back(ember::detail::MakeField<&UIReward::imgFrame>("imgFrame", /*optional=*/true));
  info.fields.push_back(ember::detail::MakeField<&UIReward::imgIcon>("imgIcon", /*optional=*/true));
  info.fields.push_back(ember::detail::MakeField<&UIReward::txtAmount>("txtAmount", /*optional=*/true));
  info.fields.push_back(ember::detail::MakeField<&UIReward::btnInfo>("btnInfo", /*optional=*/true));
}

void UIReward::Initialization() {
  UIView::Initialization();
  // The handler reads uiData at the time of the click, so a new item needs no new wiring.
  if (ember::ui::Button* button = btnInfo.Get())
    button->onClick.Add(ember::Lifetime(*this), [this] { OnClickShowInfo(); });
}

void UIReward::Refresh() {
  if (!uiData) return;
  const ResourceArt& art = ResourceArt::Current();
  if (ember::ui::Image* frame = imgFrame.Get()) frame->SetSprite(art.FrameSprite(*uiData));
  if (ember::ui::Image* icon = imgIcon.Get()) icon->SetSprite(art.IconSprite(*uiData));
  if (ember::ui::Label* amount = txtAmount.Get()) amount->SetText("x" + uiData->GetAmount().ToStringUI());
}

// False without an item; otherwise the answer of ResourceTooltip::Open, which gets this node. The
// button's own handler drops the answer.
bool UIReward::OnClickShowInfo() {
  if (!uiData) return false;
  return ResourceTooltip::Open(uiData->GetResourceType(), GetNode());
}

}  // namespace emberwall
