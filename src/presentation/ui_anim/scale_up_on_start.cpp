/*
 * Runs one tween from originScale to targetScale in Start; the easing name is parsed there, so an
 * unknown one throws then.
 */
#include "presentation/ui_anim/scale_up_on_start.h"

#include "engine/core/node.h"
#include "presentation/ui_anim/ui_ease.h"

namespace emberwall {

void ScaleUpOnStart::Start() {
  tween_.Kill();
  ember::Node& node = GetNode();
  node.SetScale(originScale);
  tween_ = ember::ScaleTo(node, targetScale, scaleDuration, EaseNamed(node, "ease", ease));
}

void ScaleUpOnStart::OnDestroy() { tween_.Kill(); }

}  // namespace emberwall
