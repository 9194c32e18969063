/*
 * Hides the lobby's other notices and starts the one asked for, so that it stands alone, and lists
 * the four notice fields for the type info.
 */
#include "lobby/home/canvas_notification_main_menu.h"

#include "battle/ui/ui_notify_text.h"
#include "engine/core/node.h"
#include "engine/core/type_info.h"

namespace emberwall {

void CanvasNotificationMainMenu::DescribeMore(ember::TypeInfo& info) {
  using ember::detail::MakeField;
  info.fields.push_back(MakeField<&CanvasNotificationMainMenu::uINotifyTextDummy>("uINotifyTextDummy"));
  info.fields.push_back(
      MakeField<&CanvasNotificationMainMenu::uINotifyTextPlayCampaign>("uINotifyTextPlayCampaign"));
  info.fields.push_back(
      MakeField<&CanvasNotificationMainMenu::uINotifyTextLockedContent>("uINotifyTextLockedContent"));
  info.fields.push_back(
      MakeField<&CanvasNotificationMainMenu::uINotifyTextLimitReach>("uINotifyTextLimitReach"));
}

void CanvasNotificationMainMenu::Flash(const ember::Ref<UINotifyText>& notice) {
  for (const ember::Ref<UINotifyText>* other :
       {&uINotifyTextDummy, &uINotifyTextPlayCampaign, &uINotifyTextLockedContent, &uINotifyTextLimitReach}) {
    // Notices are told apart by address, so callers must pass the field itself: with a copy of its
    // ref, the notice would be switched off just before its restart.
    if (*other && other != &notice) (*other)->GetNode().SetActive(false);
  }
  if (notice) notice->Activate();
}

}  // namespace emberwall
