/*
 * Plays one scale tween at a time on the target node, measured from a resting scale that SetUp
 * records once. Awake hooks the handlers to the UIButton on the same node; without one they run
 * only when called directly. Both handlers pass Guarded first, then stop the running tweens and
 * start their own.
 */
#include "presentation/ui_anim/button_animation.h"

#include "engine/ui/button.h"
#include "presentation/ui_anim/ui_ease.h"
#include "presentation/widgets/ui_button.h"

namespace emberwall {

void ButtonAnimation::DescribeMore(ember::TypeInfo& info) {
  // Registered by hand to mark the reference optional, since a null target means the own node.
  info.fields.push_back(ember::detail::MakeField<&ButtonAnimation::tfTarget>("tfTarget", /*optional=*/true));
}

void ButtonAnimation::Awake() {
  if (UIButton* button = GetNode().GetComponent<UIButton>()) {
    button->onPressed.Add(ember::Lifetime(*this), [this] { OnPointerDown(); });
    button->onReleased.Add(ember::Lifetime(*this), [this] { OnPointerUp(); });
  }
}

void ButtonAnimation::Start() { SetUp(); }

ember::Node& ButtonAnimation::Target() const { return tfTarget ? *tfTarget : GetNode(); }

void ButtonAnimation::SetUp() {
  // Read once only: a later read could catch the node mid-squash and take that for its resting
  // scale.
  if (initialised_) return;
  initialised_ = true;
  origin_scale_ = hasOriginalScale ? originalScale : Target().Scale();
}

bool ButtonAnimation::Guarded() const {
  if (!syncWithButtonInteractable) return false;
  const ember::ui::Button* button = GetNode().GetComponent<ember::ui::Button>();
  // With the guard on, a node without an engine button counts as guarded and does not animate.
  return !button || !button->IsInteractable();
}

void ButtonAnimation::OnPointerDown() {
  if (Guarded()) return;
  SetUp();
  down_.Kill();
  up_.Kill();
  ember::Node& target = Target();
  ember::Sequence press(target);
  press.Append(ember::ScaleTo(target, origin_scale_ * scaleDownTarget, scaleDuration));
  press.AsTween().SetRealtime();
  down_ = press;
}

void ButtonAnimation::OnPointerUp() {
  if (Guarded()) return;
  SetUp();
  down_.Kill();
  up_.Kill();
  ember::Node& target = Target();
  ember::Sequence release(target);
  // Two thirds of the time go to the overshoot and one third to settling: at 0.1 seconds, about
  // 0.067 up to 1.1 and 0.033 back to 1.
  release.Append(ember::ScaleTo(target, origin_scale_ * scaleUpTarget, scaleDuration * 2 / 3));
  release.Append(ScaleBetween(target, origin_scale_ * scaleUpTarget, origin_scale_, scaleDuration / 3));
  if (syncWithButtonInteractable && waitForAnimationToComplete) {
    ember::Ref<ember::ui::Button> button = GetNode().GetComponent<ember::ui::Button>();
    release.AppendCallback([button] {
      if (ember::ui::Button* alive = button.Get()) alive->onClick.Invoke();
    });
  }
  release.AsTween().SetRealtime();
  up_ = release;
}

void ButtonAnimation::OnDisable() {
  down_.Kill();
  up_.Kill();
  // Before SetUp has run, origin_scale_ is just its default and would overwrite the node's own
  // scale.
  if (initialised_) Target().SetScale(origin_scale_);
}

void ButtonAnimation::OnDestroy() {
  down_.Kill();
  up_.Kill();
}

}  // namespace emberwall
