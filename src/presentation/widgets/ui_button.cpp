/*
 * Routes every click of the plain button through one gate and one sequence. Awake moves the
 * template's clicks into runtime_actions_ and leaves Click as the plain button's listener; Click
 * asks CanClick and then starts RunClick, a task that may span frames. Toggle changes go through
 * SetToggle, which tells the listeners and the group. The pointer handlers remember what they
 * announced, so that each exit or release matches an earlier enter or press.
 */
#include "presentation/widgets/ui_button.h"

#include "engine/async/waits.h"
#include "engine/core/node.h"
#include "engine/ui/button.h"
#include "presentation/widgets/ui_toggle_group.h"

namespace emberwall {

void UIButton::DescribeMore(ember::TypeInfo& info) {
  // Registers these fields as optional, so a template may leave them out.
  auto optional = [&info]<auto Member>(const char* name) {
    info.fields.push_back(ember::detail::MakeField<Member>(name, /*optional=*/true));
  };
  optional.operator()<&UIButton::clickFeedback>("clickFeedback");
  optional.operator()<&UIButton::hoverFeedback>("hoverFeedback");
  optional.operator()<&UIButton::unhoverFeedback>("unhoverFeedback");
  optional.operator()<&UIButton::selectFeedback>("selectFeedback");
  optional.operator()<&UIButton::deselectFeedback>("deselectFeedback");
  optional.operator()<&UIButton::pressedFeedback>("pressedFeedback");
  optional.operator()<&UIButton::releasedFeedback>("releasedFeedback");
  optional.operator()<&UIButton::toggleOnFeedback>("toggleOnFeedback");
  optional.operator()<&UIButton::toggleOffFeedback>("toggleOffFeedback");
  optional.operator()<&UIButton::selectionObject>("selectionObject");
}

void UIButton::Awake() {
  ember::ui::Button* button = GetComponent<ember::ui::Button>();
  button_ = button;
  if (!button) return;
  // The template's bindings become the click actions, in their order, so every click passes the checks here.
  taken_clicks_ = std::move(button->onClick);
  // A moved-from event has no guaranteed content, so a fresh one makes sure that the old clicks do
  // not fire a second time.
  button->onClick = ember::Event<>();
  if (taken_clicks_.Count() > 0) runtime_actions_.push_back([this] { taken_clicks_.Invoke(); });
  button->onClick.Add(*this, &UIButton::Click);
}

ember::ui::Button* UIButton::PlainButton() const { return button_.Get(); }

bool UIButton::Interactable() const {
  ember::ui::Button* button = button_.Get();
  return button && button->IsInteractable();
}

bool UIButton::CanClick() const {
  if (!Interactable()) return false;
  if (disableWhileAnimating) {
    // A button without a click feedback is not held back by this check.
    if (ember::anim::Feedback* feedback = clickFeedback.Get(); feedback && feedback->IsPlaying())
      return false;
  }
  return !cooldown_active_;
}

void UIButton::Click() {
  if (!CanClick()) return;
  RunClick();
}

// The order is feedback, delay, actions, toggle, onClick, cooldown. Listeners of onClick therefore
// already see the new isOn, while the actions still see the old one.
ember::Task<> UIButton::RunClick() {
  Play(clickFeedback);
  if (clickDelay > 0) {
    if (!co_await Wait(clickDelay)) co_return;
  }
  if (!GetNode().ActiveInHierarchy()) co_return;
  // An action may replace the list (SetAction in a click), so run a copy.
  const std::vector<std::function<void()>> actions = runtime_actions_;
  for (const auto& action : actions) {
    if (action) action();
  }
  ToggleSwitch();
  onClick.Invoke();
  // Not awaited: the click is finished and the cooldown runs on its own.
  if (disableWithCooldown) Cooldown();
}

ember::Task<bool> UIButton::Wait(float seconds) {
  double waited = 0;
  // Time is counted in whole frames, so the wait ends on the first frame at or past the limit: 0.4
  // s at 0.25 s a frame takes two frames, 0.5 s.
  while (waited < seconds) {
    if (!GetNode().ActiveInHierarchy()) co_return false;
    co_await ember::NextFrame();
    waited += useUnscaledTime ? Time().unscaled_delta : Time().delta;
  }
  co_return GetNode().ActiveInHierarchy();
}

ember::Task<> UIButton::Cooldown() {
  // Leaves before the guard below exists, so a second call cannot clear the flag of the cooldown
  // still running.
  if (cooldown_active_) co_return;
  cooldown_active_ = true;
  // The guard may run after the button is gone (a task cancelled at shutdown), so it reaches it by Ref.
  struct Reset {
    ember::Ref<UIButton> button;
    ~Reset() {
      if (UIButton* alive = button.Get()) alive->cooldown_active_ = false;
    }
  } reset{ember::Ref<UIButton>(this)};
  // The result is not needed: the guard clears the flag whether the time ran out or the button was
  // switched off.
  co_await Wait(cooldown);
}

// Also drops the template's clicks, since Awake put them in the same list; listeners of onClick
// stay.
void UIButton::SetAction(std::function<void()> action) {
  runtime_actions_.clear();
  runtime_actions_.push_back(std::move(action));
}

void UIButton::AssignGroup(UIToggleGroup* group) { toggle_group_ = group; }
UIToggleGroup* UIButton::Group() const { return toggle_group_.Get(); }

void UIButton::ToggleSwitch() {
  if (!useToggle) return;
  // The only button on in a radio group that must keep one cannot be switched off by a click.
  if (UIToggleGroup* group = toggle_group_.Get(); group && group->AlwaysOneSelected() && isOn) return;
  SetToggle(!isOn);
}

void UIButton::SetToggle(bool value) {
  if (!useToggle || value == isOn) return;
  // Set before anything is announced, so listeners and the group read the new state.
  isOn = value;
  Play(isOn ? toggleOnFeedback : toggleOffFeedback);
  onToggleChanged.Invoke(isOn);
  ShowSelection(isOn);
  if (UIToggleGroup* group = toggle_group_.Get()) group->NotifyToggle(this);
}

// Tells neither the listeners nor the group. Unlike SetToggle it does not skip an equal value, so
// the feedback plays again and the selection object is brought in line with isOn.
void UIButton::SetToggleWithoutNotify(bool value) {
  if (!useToggle) return;
  isOn = value;
  Play(isOn ? toggleOnFeedback : toggleOffFeedback);
  ShowSelection(isOn);
}

void UIButton::ShowSelection(bool shown) {
  if (ember::Node* node = selectionObject.Get()) node->SetActive(shown);
}

void UIButton::Play(const ember::Ref<ember::anim::Feedback>& feedback) {
  if (ember::anim::Feedback* player = feedback.Get()) player->Play();
}

void UIButton::OnPointerEnter() {
  // An enter refused here leaves hovered_ false, so its exit stays silent too. A button that stops
  // being interactable while hovered still announces the exit.
  if (!Interactable()) return;
  hovered_ = true;
  Play(hoverFeedback);
  onHover.Invoke();
}

void UIButton::OnPointerExit() {
  if (!hovered_) return;
  hovered_ = false;
  Play(unhoverFeedback);
  onUnhover.Invoke();
}

// Selection is announced even while the button is not interactable, unlike hover and press.
void UIButton::OnSelect() {
  Play(selectFeedback);
  ShowSelection(true);
  onSelectEvent.Invoke();
}

void UIButton::OnDeselect() {
  Play(deselectFeedback);
  ShowSelection(false);
  onDeselectEvent.Invoke();
}

void UIButton::OnPointerDown() {
  if (!Interactable()) return;
  pressed_ = true;
  Play(pressedFeedback);
  onPressed.Invoke();
}

void UIButton::OnPointerUp() {
  // Only a press that was accepted gets a release, even if the button has stopped being
  // interactable since.
  if (!pressed_) return;
  pressed_ = false;
  Play(releasedFeedback);
  onReleased.Invoke();
}

}  // namespace emberwall
