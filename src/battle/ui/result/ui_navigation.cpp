/*
 * Connects a shortcut button to the result screen around it: a click stores the destination in
 * GameManager and then hands over to the win or lose screen found among the parents.
 */
#include "battle/ui/result/ui_navigation.h"

#include "battle/flow/game_manager.h"
#include "battle/ui/result/canvas_lose.h"
#include "battle/ui/result/canvas_win.h"
#include "engine/async/waits.h"
#include "engine/core/node.h"
#include "engine/core/type_info.h"
#include "engine/ui/button.h"
#include "presentation/feedback/utility_feedback.h"
#include "presentation/widgets/ui_notification.h"

namespace emberwall {

void UINavigation::DescribeMore(ember::TypeInfo& info) {
  using ember::detail::MakeField;
  info.fields.push_back(MakeField<&UINavigation::btnNav>("btnNav"));
  info.fields.push_back(MakeField<&UINavigation::noti>("noti", true));
  info.fields.push_back(MakeField<&UINavigation::fbAppear>("fbAppear", true));
  // Registers SetNavigate with the type info as well, next to the click handler added in Start.
  info.methods.push_back(EMBER_METHOD(UINavigation, SetNavigate));
}

void UINavigation::Start() {
  CachedBehaviour::Start();
  if (ember::ui::Button* button = btnNav.Get()) button->onClick.Add(*this, &UINavigation::SetNavigate);
}

UINotification* UINavigation::Notification() const { return noti.Get(); }

void UINavigation::SetNavigate() {
  // Set before the screen is told to leave, so the destination is already in place when the way
  // out runs. Under neither screen, only the destination changes.
  GameManager::Ins().SetNavigation(navigation);
  if (auto* win = GetNode().GetComponentInParent<CanvasWin>()) {
    win->OnClickNavigation();
  } else if (auto* lose = GetNode().GetComponentInParent<CanvasLose>()) {
    lose->OnClickNavigation();
  }
}

// A member task: the wait ends with the button.
ember::Task<void> UINavigation::ShowNavigation() {
  if (UtilityFeedback* appear = fbAppear.Get()) appear->PlayFeedbacksInstant();
  // A caller that awaits each button in turn spaces them by this delay plus a frame.
  co_await ember::Delay(0.05);
  co_await ember::NextFrame();
}

void UINavigation::DisableButton() {
  if (ember::ui::Button* button = btnNav.Get()) button->SetInteractable(false);
}

}  // namespace emberwall
