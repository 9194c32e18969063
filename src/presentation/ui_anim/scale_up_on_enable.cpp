/*
 * Replays a single growth tween from zero on each enable, and kills it on disable so that none
 * runs on a hidden node.
 */
#include "presentation/ui_anim/scale_up_on_enable.h"

#include "engine/core/node.h"
#include "presentation/ui_anim/ui_ease.h"

namespace emberwall {

// Has to be read before OnEnable zeroes the scale, or the tween would have nothing to grow to.
void ScaleUpOnEnable::Awake() { origin_scale_ = GetNode().Scale(); }

void ScaleUpOnEnable::OnEnable() {
  tween_.Kill();
  ember::Node& node = GetNode();
  node.SetScale({0, 0});
  tween_ = ember::ScaleTo(node, origin_scale_, duration, EaseNamed(node, "easeTween", easeTween));
}

void ScaleUpOnEnable::SetPause(bool pause) {
  if (pause) {
    tween_.Pause();
  } else {
    tween_.Play();
  }
}

void ScaleUpOnEnable::OnDisable() { tween_.Kill(); }
void ScaleUpOnEnable::OnDestroy() { tween_.Kill(); }

}  // namespace emberwall
