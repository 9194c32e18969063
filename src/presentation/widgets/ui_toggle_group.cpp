/*
 * Keeps a group of toggle buttons within its selection rules. A change enters at NotifyToggle,
 * which updates selection_queue_, lets EnforceRules correct the toggles and then invokes
 * OnToggleChanged, so listeners see the corrected state. The queue holds the selected buttons,
 * oldest change first, and SyncQueue rebuilds it from the toggles.
 */
#include "presentation/widgets/ui_toggle_group.h"

#include <algorithm>

#include "engine/core/error.h"
#include "engine/core/node.h"
#include "presentation/widgets/ui_button.h"

namespace emberwall {

void UIToggleGroup::DescribeMore(ember::TypeInfo& info) {
  info.fields.push_back(ember::detail::MakeField<&UIToggleGroup::buttons>("buttons", /*optional=*/true));
}

void UIToggleGroup::Awake() {
  // Collecting comes first, so that the collected buttons are given this group.
  if (autoCollectChildren) CollectChildren();
  RegisterButtons();
}

void UIToggleGroup::Start() {
  if (!initialSelection) return;
  // Silent picks skip the NotifyToggle call in Select, so the queue is rebuilt after the loop.
  for (int index : initialIndexes) Select(index, true);
  SyncQueue();
}

std::vector<UIButton*> UIToggleGroup::Buttons() const {
  std::vector<UIButton*> out;
  for (const auto& button : buttons) {
    if (UIButton* live = button.Get()) out.push_back(live);
  }
  return out;
}

void UIToggleGroup::CollectChildren() {
  std::vector<UIButton*> found;
  GetNode().GetComponentsInChildren(found);  // inactive ones too, in tree order
  // Replaces the whole list, including buttons that were set beforehand.
  buttons.assign(found.begin(), found.end());
}

void UIToggleGroup::RegisterButtons() {
  for (UIButton* button : Buttons()) button->AssignGroup(this);
}

void UIToggleGroup::Select(int index, bool silent) {
  if (index < 0 || index >= static_cast<int>(buttons.size()) || !buttons[index].Get()) {
    ember::LogError("Index out of range");
    return;
  }
  UIButton* button = buttons[index].Get();
  button->SetToggle(true);
  if (!silent) NotifyToggle(button);
}

void UIToggleGroup::NotifyToggle(UIButton* sender) {
  // A sender outside the list is ignored, such as a button dropped by a Refresh.
  if (!sender || std::find(buttons.begin(), buttons.end(), ember::Ref<UIButton>(sender)) == buttons.end())
    return;
  if (sender->ToggleIsOn()) {
    Add(sender);
  } else {
    Remove(sender);
  }
  EnforceRules(sender);
  OnToggleChanged.Invoke();
}

void UIToggleGroup::Add(UIButton* button) {
  // A button already queued keeps its place and does not become newer.
  if (std::find(selection_queue_.begin(), selection_queue_.end(), ember::Ref<UIButton>(button)) ==
      selection_queue_.end())
    selection_queue_.push_back(button);
}

void UIToggleGroup::Remove(UIButton* button) { std::erase(selection_queue_, ember::Ref<UIButton>(button)); }

void UIToggleGroup::EnforceRules(UIButton* sender) {
  if (IsRadioMode()) {
    // Switching off the selected button is undone when one must stay on; any other change clears
    // all buttons but the sender.
    if (!sender->ToggleIsOn() && alwaysOneSelected) {
      sender->SetToggleWithoutNotify(true);
    } else {
      for (UIButton* button : Buttons()) {
        if (button != sender) button->SetToggleWithoutNotify(false);
      }
    }
    SyncQueue();
    return;
  }
  // One button is dropped per change: a change adds at most one.
  if (static_cast<int>(selection_queue_.size()) > maxSelected) {
    // With maxSelected 2 and A, B queued, adding C drops A and leaves B, C.
    UIButton* oldest = selection_queue_.front().Get();
    selection_queue_.pop_front();
    if (oldest) oldest->SetToggleWithoutNotify(false);
  }
  if (alwaysOneSelected && selection_queue_.empty()) {
    sender->SetToggleWithoutNotify(true);
    selection_queue_.push_back(sender);
  }
}

// The new order is that of the button list, so the age of earlier changes is lost: the first
// selected button in the list is the next to be dropped.
void UIToggleGroup::SyncQueue() {
  selection_queue_.clear();
  for (UIButton* button : Buttons()) {
    if (button->ToggleIsOn()) selection_queue_.push_back(button);
  }
}

void UIToggleGroup::Refresh() {
  // Reads the children whatever autoCollectChildren says; the queue comes last because it is built
  // from the new list.
  CollectChildren();
  RegisterButtons();
  SyncQueue();
}

std::vector<UIButton*> UIToggleGroup::CurrentSelections() const {
  std::vector<UIButton*> out;
  // Asks the toggles, not the queue, so the result is in list order.
  for (UIButton* button : Buttons()) {
    if (button->ToggleIsOn()) out.push_back(button);
  }
  return out;
}

}  // namespace emberwall
