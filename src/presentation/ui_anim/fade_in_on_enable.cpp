/*
 * Restarts an alpha tween at each enable, ending at the alpha read in Awake.
 */
#include "presentation/ui_anim/fade_in_on_enable.h"

#include "engine/ui/graphic.h"

namespace emberwall {

void FadeInOnEnable::Awake() {
  // Must be read before OnEnable zeroes the alpha, or the fade would end at nothing.
  if (ember::ui::Graphic* graphic = GetNode().GetComponent<ember::ui::Graphic>())
    origin_alpha_ = graphic->color.a;
}

void FadeInOnEnable::OnEnable() {
  ember::ui::Graphic* graphic = GetNode().GetComponent<ember::ui::Graphic>();
  if (!graphic) return;
  graphic->color.a = 0;
  fade_.Kill();
  ember::Ref<ember::ui::Graphic> target = graphic;
  fade_ = ember::TweenFloat(*graphic, 0, origin_alpha_, fadeDuration, [target](float alpha) {
    if (ember::ui::Graphic* alive = target.Get()) alive->color.a = alpha;
  });
}

}  // namespace emberwall
