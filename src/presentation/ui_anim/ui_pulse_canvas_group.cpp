/*
 * Loops a linear alpha tween on a canvas group, found or added in Awake, from the moment the
 * component is enabled until it is disabled.
 */
#include "presentation/ui_anim/ui_pulse_canvas_group.h"

namespace emberwall {

void UIPulseCanvasGroup::DescribeMore(ember::TypeInfo& info) {
  info.fields.push_back(ember::detail::MakeField<&UIPulseCanvasGroup::group>("group", /*optional=*/true));
}

void UIPulseCanvasGroup::Awake() {
  // A group set in the template wins over the node's own.
  if (group) return;
  ember::ui::CanvasGroup* own = GetNode().GetComponent<ember::ui::CanvasGroup>();
  group = own ? own : &GetNode().AddComponent<ember::ui::CanvasGroup>();
}

void UIPulseCanvasGroup::Play() {
  tween_.Kill();
  ember::ui::CanvasGroup* target = group.Get();
  if (!target) return;
  target->alpha = fromAlpha;
  // The tween is tied to this component, but the group may sit on another node and go first, so
  // each step looks it up again.
  ember::Ref<ember::ui::CanvasGroup> held = target;
  tween_ = ember::TweenFloat(*this, fromAlpha, toAlpha, duration,
                             [held](float alpha) {
                               if (ember::ui::CanvasGroup* alive = held.Get()) alive->alpha = alpha;
                             })
               .SetEase(ember::Ease::Linear)
               .SetLoops(-1, ember::LoopType::Yoyo)
               .SetRealtime();
}

void UIPulseCanvasGroup::OnEnable() { Play(); }

void UIPulseCanvasGroup::Restart() {
  // While off there is nothing to restart; the next enable plays from fromAlpha anyway.
  if (IsActiveAndEnabled()) Play();
}

void UIPulseCanvasGroup::OnDisable() {
  tween_.Kill();
  if (ember::ui::CanvasGroup* target = group.Get()) target->alpha = 1;  // fully shown, not fromAlpha
}

void UIPulseCanvasGroup::OnDestroy() { tween_.Kill(); }

}  // namespace emberwall
