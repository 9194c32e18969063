/*
 * Answers a button's press and release with scale tweens on a target node, all measured from one
 * resting scale taken in Start. The press shrinks the target and holds it there; the release
 * overshoots and then settles at rest. Both are ignored while a synced toggle is not interactable.
 */
#include "presentation/ui_anim/toggle_animation.h"

#include "engine/ui/toggle.h"
#include "presentation/ui_anim/ui_ease.h"
#include "presentation/widgets/ui_button.h"

namespace emberwall {

// Registered by hand to be optional: a template may leave tfTarget out, and Target() then falls
// back to this node.
void ToggleAnimation::DescribeMore(ember::TypeInfo& info) {
  info.fields.push_back(ember::detail::MakeField<&ToggleAnimation::tfTarget>("tfTarget", /*optional=*/true));
}

void ToggleAnimation::Awake() {
  if (UIButton* button = GetNode().GetComponent<UIButton>()) {
    button->onPressed.Add(ember::Lifetime(*this), [this] { OnPointerDown(); });
    button->onReleased.Add(ember::Lifetime(*this), [this] { OnPointerUp(); });
  }
}

void ToggleAnimation::Start() { origin_scale_ = hasOriginalScale ? originalScale : Target().Scale(); }

ember::Node& ToggleAnimation::Target() const { return tfTarget ? *tfTarget : GetNode(); }

// With no toggle on the node, or with syncing off, nothing is held back.
bool ToggleAnimation::Guarded() const {
  const ember::ui::Toggle* toggle = GetNode().GetComponent<ember::ui::Toggle>();
  return syncWithToggleInteractable && toggle && !toggle->interactable;
}

void ToggleAnimation::OnPointerDown() {
  if (Guarded()) return;
  down_.Kill();
  ember::Node& target = Target();
  down_ = ember::ScaleTo(target, origin_scale_ * scaleDownTarget, scaleDuration).SetRealtime();
}

void ToggleAnimation::OnPointerUp() {
  if (Guarded()) return;
  up_.Kill();
  ember::Node& target = Target();
  ember::Sequence release(target);
  // Two thirds of scaleDuration go to the overshoot and one third to the return: about 0.067 and
  // 0.033 seconds at the default 0.1.
  release.Append(ember::ScaleTo(target, origin_scale_ * scaleUpTarget, scaleDuration * 2 / 3));
  release.Append(ScaleBetween(target, origin_scale_ * scaleUpTarget, origin_scale_, scaleDuration / 3));
  if (waitForAnimationToComplete) {
    // Held as a Ref because the toggle may be absent, or gone by the time the sequence ends.
    ember::Ref<ember::ui::Toggle> toggle = GetNode().GetComponent<ember::ui::Toggle>();
    release.AppendCallback([toggle] {
      if (ember::ui::Toggle* alive = toggle.Get()) alive->SetOn(!alive->IsOn());
    });
  }
  release.AsTween().SetRealtime();
  up_ = release;
}

void ToggleAnimation::OnDisable() {
  down_.Kill();
  up_.Kill();
}

void ToggleAnimation::OnDestroy() {
  down_.Kill();
  up_.Kill();
}

}  // namespace emberwall
