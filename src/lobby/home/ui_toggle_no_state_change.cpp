/*
 * A tap runs from OnClick to Click, which redraws the present look and raises onToggleClicked
 * without touching isOn; the listener calls SetIsOn if the state is to change.
 */
#include "lobby/home/ui_toggle_no_state_change.h"

#include <utility>

#include "engine/ui/graphic.h"

namespace emberwall {

void UIToggleNoStateChange::DescribeMore(ember::TypeInfo& info) {
  info.fields.push_back(ember::detail::MakeField<&UIToggleNoStateChange::on_mark>("on_mark", true));
}

void UIToggleNoStateChange::SetIsOn(bool on) {
  isOn = on;
  ShowLook();
}

ember::ListenerId UIToggleNoStateChange::AddListener(ember::Lifetime owner, std::function<void()> action) {
  return onToggleClicked.Add(std::move(owner), std::move(action));
}

void UIToggleNoStateChange::OnClick(const ember::ui::PointerEvent&) { Click(); }

void UIToggleNoStateChange::Click() {
  // The switch's own flag and its groups must both allow the tap.
  if (!interactable || !GroupsInteractable()) return;
  ShowLook();
  onToggleClicked.Invoke();
}

void UIToggleNoStateChange::ShowLook() {
  if (ember::ui::Image* image = GetComponent<ember::ui::Image>()) {
    const std::string& wanted = isOn ? on_sprite : off_sprite;
    // An empty sprite name leaves the Image's present sprite in place.
    if (!wanted.empty()) image->SetSprite(wanted);
  }
  if (ember::Node* mark = on_mark.Get()) mark->SetActive(isOn);
}

}  // namespace emberwall
