// UIButton is the behaviour every clickable button of the game puts on top of the engine's plain Button: it
// takes over the clicks the template bound, refuses a click while the button is not interactable, while its
// click feedback plays or while a cooldown runs, plays authored feedbacks for click, hover, press, release,
// selection and toggle, may wait a short delay before acting, and may work as a toggle in a UIToggleGroup.
//
// The cooldown starts only after the click actions ran, so it covers the time after a click, not the click
// delay: two taps inside the delay of a button without a playing click feedback both act. The delay and the
// cooldown end early when the button is switched off.
#pragma once

#include <functional>
#include <vector>

#include "engine/anim/feedback.h"
#include "engine/async/task.h"
#include "engine/core/event.h"
#include "presentation/cached_behaviour.h"
#include "presentation/ui_custom_text.h"

namespace ember::ui {
class Button;
struct PointerEvent;
}  // namespace ember::ui

namespace emberwall {

class UIToggleGroup;

class UIButton : public CachedBehaviour {
 public:
  ember::Ref<ember::anim::Feedback> clickFeedback;
  ember::Ref<ember::anim::Feedback> hoverFeedback;
  ember::Ref<ember::anim::Feedback> unhoverFeedback;
  ember::Ref<ember::anim::Feedback> selectFeedback;
  ember::Ref<ember::anim::Feedback> deselectFeedback;
  ember::Ref<ember::anim::Feedback> pressedFeedback;
  ember::Ref<ember::anim::Feedback> releasedFeedback;
  bool disableWhileAnimating = true;
  bool disableWithCooldown = false;
  float cooldown = 0.4f;  // seconds
  float clickDelay = 0;   // seconds between the click feedback and the click actions
  bool useUnscaledTime = true;
  bool useToggle = false;
  bool isOn = false;
  ember::Ref<ember::anim::Feedback> toggleOnFeedback;
  ember::Ref<ember::anim::Feedback> toggleOffFeedback;
  ember::Ref<ember::Node> selectionObject;  // shown while selected and while on
  ember::Event<> onClick;
  ember::Event<> onHover;
  ember::Event<> onUnhover;
  ember::Event<> onSelectEvent;
  ember::Event<> onDeselectEvent;
  ember::Event<> onPressed;
  ember::Event<> onReleased;
  ember::Event<bool> onToggleChanged;

  bool CanClick() const;
  // Returns at once; the actions may run in a later frame, after the click delay.
  void Click();
  ember::Task<> Cooldown();
  void AddAction(std::function<void()> action) { runtime_actions_.push_back(std::move(action)); }
  void SetAction(std::function<void()> action);
  void ClearActions() { runtime_actions_.clear(); }

  void ToggleSwitch();
  void SetToggle(bool value);
  void SetToggleWithoutNotify(bool value);
  bool ToggleIsOn() const { return isOn; }
  void AssignGroup(UIToggleGroup* group);
  UIToggleGroup* Group() const;
  bool CooldownActive() const { return cooldown_active_; }
  ember::ui::Button* PlainButton() const;

  // Pointer and selection handlers; the engine's input or a screen calls them. The event data is not read.
  virtual void OnPointerEnter();
  virtual void OnPointerExit();
  virtual void OnSelect();
  virtual void OnDeselect();
  virtual void OnPointerDown();
  virtual void OnPointerUp();

  static void DescribeMore(ember::TypeInfo& info);

 protected:
  void Awake() override;

 private:
  ember::Task<> RunClick();
  // Waits `seconds` (real or game time by useUnscaledTime); false when the button was switched off first.
  ember::Task<bool> Wait(float seconds);
  bool Interactable() const;
  void ShowSelection(bool shown);
  static void Play(const ember::Ref<ember::anim::Feedback>& feedback);

  ember::Ref<ember::ui::Button> button_;
  ember::Event<> taken_clicks_;  // the clicks the template bound on the plain button, now click actions
  bool cooldown_active_ = false;
  bool hovered_ = false;
  bool pressed_ = false;
  ember::Ref<UIToggleGroup> toggle_group_;
  std::vector<std::function<void()>> runtime_actions_;

  DESCRIBE(UIButton, CachedBehaviour, disableWhileAnimating, disableWithCooldown, cooldown, clickDelay,
           useUnscaledTime, useToggle, isOn, onClick, onHover, onUnhover, onSelectEvent, onDeselectEvent,
           onPressed, onReleased, onToggleChanged)
};

}  // namespace emberwall
